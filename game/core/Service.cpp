#include "game/core/Service.h"

#include <cxxabi.h>

#include <cstdlib>

namespace game {

std::shared_ptr<Service> Service::Create() {
    if (_instance) _instance->DeInit();
    _instance = std::shared_ptr<Service>(new Service());
    return _instance;
}

Service& Service::Current() {
    if (!_instance) throw std::logic_error("The service registry does not exist.");
    return *_instance;
}

void Service::Register(std::shared_ptr<IService> service) {
    if (!service) return;
    Service& r = Current();
    const std::type_index key(typeid(*service));
    for (auto& entry : r._services) {
        if (entry.first == key) {
            entry.second = std::move(service);
            return;
        }
    }
    r._services.emplace_back(key, std::move(service));
}

std::vector<std::type_index> Service::RegisteredTypes() {
    std::vector<std::type_index> types;
    if (!_instance) return types;
    for (const auto& entry : _instance->_services) types.push_back(entry.first);
    return types;
}

IService* Service::Find(std::type_index type) const {
    for (auto& entry : _services)
        if (entry.first == type) return entry.second.get();
    return nullptr;
}

std::string Service::NotFoundMessage(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return "The given key '" + name + "' was not present in the dictionary.";
}

void Service::OnUpdate() {
    // Services are neither added nor replaced during a pass; still, each is held while it runs,
    // so a replacement made by mistake can never free the object whose call is in progress.
    for (size_t i = 0; i < _services.size(); ++i) {
        const std::shared_ptr<IService> service = _services[i].second;
        service->OnUpdate();
    }
}

void Service::DeInit() {
    // This registry may be the last owner of itself through _instance: keep it until the end.
    const std::shared_ptr<Service> self = _instance.get() == this ? _instance : nullptr;
    for (size_t i = 0; i < _services.size(); ++i) {
        const std::shared_ptr<IService> service = _services[i].second;
        service->DeInit();
    }
    _services.clear();
    if (_instance.get() == this) _instance.reset();
}

void Service::ReleaseAtExit() { _instance.reset(); }

}  // namespace game
