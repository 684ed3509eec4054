// Another program's save: the game's records declared as another code base would declare them,
// in namespaces of their own and in a library of another name, written by the platform's own
// binary formatter with no binder, so the stream carries those names as they are.
//   ForeignSavePeer.exe fixture FILE   writes the save into FILE
//   ForeignSavePeer.exe dump FILE      prints every saved value of FILE, a line per property,
//                                      reading both this program's names and the game's own
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using System.Text.RegularExpressions;
using _Client.Scripts.Board;
using _Client.Scripts.Meta;
using _Client.Scripts.Saves;
using _Client.Scripts.Wallet;

namespace _Client.Scripts.Saves
{
    [Serializable]
    public class SaveData
    {
        public List<PropertyData> Properties = new List<PropertyData>();
    }

    [Serializable]
    public class PropertyData
    {
        public string Name;
        public object Value;
    }
}

namespace _Client.Scripts.Wallet
{
    public enum CurrencyType { Gold, Gems, Wood, Coin, Crystal }
}

namespace _Client.Scripts.Board
{
    public class BoardService
    {
        [Serializable]
        public struct CellSaveData
        {
            public int QCoord;
            public int RCoord;
            public bool IsLocked;
            public int CellState;
            public string CellElement;
            public int Level;
            public int ResourceAmount;

            public CellSaveData(int q, int r, bool locked, int state, string element, int level, int amount)
            {
                QCoord = q;
                RCoord = r;
                IsLocked = locked;
                CellState = state;
                CellElement = element;
                Level = level;
                ResourceAmount = amount;
            }
        }
    }
}

namespace _Client.Scripts.Meta
{
    [Serializable]
    public class LeaderboardPlayerData
    {
        public string name;
        public int points;
        public int flagId;
    }

    [Serializable]
    public class LeaderboardData
    {
        public int LastUpdateDateTime;
        public int PlayerPoints;
        public LeaderboardPlayerData[] LeaderboardPlayersData;
    }
}

// Reads the game's own names into this program's types: a game type is found by its class name,
// in the stream's type names and inside the generic arguments of its containers.
sealed class ReadBothBinder : SerializationBinder
{
    static readonly Assembly Own = typeof(ReadBothBinder).Assembly;
    static readonly Dictionary<string, Type> OwnByClass =
        Own.GetTypes().Where(t => t.Namespace != null && t.Namespace.StartsWith("_Client.")).ToDictionary(t => t.Name);
    static readonly Regex GameArgument = new Regex(@"\[([^\[\],]+), Hexpulse\.Game, [^\[\]]*\]");

    static bool IsGame(string assemblyName)
    {
        return assemblyName.StartsWith("Hexpulse.Game,");
    }

    static Type OwnType(string typeName)
    {
        string name = typeName.Substring(Math.Max(typeName.LastIndexOf('.'), typeName.LastIndexOf('+')) + 1);
        Type type;
        if (!OwnByClass.TryGetValue(name, out type))
            throw new SerializationException("no class " + name + " for " + typeName);
        return type;
    }

    public override Type BindToType(string assemblyName, string typeName)
    {
        if (IsGame(assemblyName))
            return OwnType(typeName);
        string own = GameArgument.Replace(typeName, m => "[" + OwnType(m.Groups[1].Value).AssemblyQualifiedName + "]");
        return Type.GetType(own + ", " + assemblyName, true);
    }
}

static class Program
{
    static PropertyData P(string name, object value)
    {
        return new PropertyData { Name = name, Value = value };
    }

    static SaveData S(params PropertyData[] properties)
    {
        var data = new SaveData();
        data.Properties.AddRange(properties);
        return data;
    }

    static BoardService.CellSaveData C(int q, int r, bool locked, int state, string element, int level, int amount)
    {
        return new BoardService.CellSaveData(q, r, locked, state, element, level, amount);
    }

    static LeaderboardPlayerData Bot(string name, int points, int flag)
    {
        return new LeaderboardPlayerData { name = name, points = points, flagId = flag };
    }

    // A player part-way through level 3: the whole 6 x 6 board of that level with a barracks raised
    // to level 2 on a cell they unlocked, a deposit part-used, and a leaderboard of their own bots.
    static Dictionary<string, SaveData> Fixture()
    {
        var wallet = new Dictionary<CurrencyType, int>
        {
            { CurrencyType.Coin, 901 }, { CurrencyType.Gold, 2345 }, { CurrencyType.Gems, 17 },
            { CurrencyType.Wood, 44 }, { CurrencyType.Crystal, 6 },
        };
        var cells = new List<BoardService.CellSaveData>
        {
            C(0, 0, false, 2, null, 0, 0), C(0, 1, true, 1, "GoldDeposit", 0, 6),
            C(0, 2, true, 0, null, 0, 0), C(0, 3, true, 0, null, 0, 0),
            C(0, 4, true, 0, null, 0, 0), C(0, 5, false, 2, null, 0, 0),
            C(1, 0, false, 1, "GoldDeposit", 0, 2), C(1, 1, false, 0, null, 0, 0),
            C(1, 2, true, 1, "PulseExtender", 1, 0), C(1, 3, true, 1, "Barracks", 0, 0),
            C(1, 4, true, 1, "GoldDeposit", 0, 6), C(1, 5, true, 0, null, 0, 0),
            C(2, -1, false, 0, null, 0, 0), C(2, 0, false, 1, "PulseSource", 0, 0),
            C(2, 1, false, 1, "Barracks", 2, 0), C(2, 2, true, 0, null, 0, 0),
            C(2, 3, true, 0, null, 0, 0), C(2, 4, true, 0, null, 0, 0),
            C(3, -1, false, 0, null, 0, 0), C(3, 0, false, 1, "ArcheryRange", 1, 0),
            C(3, 1, true, 0, null, 0, 0), C(3, 2, true, 0, null, 0, 0),
            C(3, 3, true, 0, null, 0, 0), C(3, 4, true, 0, null, 0, 0),
            C(4, -2, true, 0, null, 0, 0), C(4, -1, true, 0, null, 0, 0),
            C(4, 0, true, 1, "WoodDeposit", 0, 3), C(4, 1, true, 1, "CrystalDeposit", 0, 2),
            C(4, 2, true, 1, "PulseExtender", 1, 0), C(4, 3, true, 0, null, 0, 0),
            C(5, -2, false, 2, null, 0, 0), C(5, -1, true, 1, "GoldDeposit", 0, 4),
            C(5, 0, true, 0, null, 0, 0), C(5, 1, true, 0, null, 0, 0),
            C(5, 2, true, 0, null, 0, 0), C(5, 3, false, 2, null, 0, 0),
        };
        var tutorials = new List<string> { "Battle1_Wave1", "Battle1_Wave2", "TroopUpgrade", "Tutorial_Day1_Building" };
        var upgrades = new Dictionary<string, int>
        {
            { "Swordsman", 2 }, { "Archer", 2 }, { "Barracks", 2 }, { "ArcheryRange", 1 },
            { "CannonTower", 1 }, { "Giant", 1 }, { "HeroPaladin", 1 }, { "HeroRanger", 1 },
        };
        var board = new LeaderboardData
        {
            LastUpdateDateTime = 94935757,
            PlayerPoints = 0,
            LeaderboardPlayersData = new[]
            {
                Bot("Orsolya", 5120, 4), Bot("Bram", 3310, 0), Bot("Quillon", 1207, 9), Bot("Ede", 88, 11),
            },
        };

        return new Dictionary<string, SaveData>
        {
            { "Wallet", S(P("Resources", wallet)) },
            { "ServerTimeService", S(P("TimeZoneOffset", 3)) },
            { "AudioService", S(P("SoundsEnabled", false), P("MusicEnabled", true)) },
            { "GameFlowService", S(P("_firstSessionAlreadyHappened", true), P("HasAnyLevelEnded", true)) },
            { "LevelService", S(P("CurrentLevelNo", 3), P("MaxReachedWaveId", 1), P("CurrentWaveId", 1)) },
            { "BoardService", S(P("NodePurchasedCount", 2), P("CellSaves", cells)) },
            { "TutorialService", S(P("_completedTutorials", tutorials)) },
            { "UpgradesService", S(P("UpgradesLevels", upgrades)) },
            { "PlayersInfoService", S() },
            { "LeaderboardService", S(P("LeaderboardData", board)) },
        };
    }

    // One value as text: maps by key text (their order is not the save's meaning), lists and
    // arrays in order, records field by field in declaration order.
    static string Text(object value)
    {
        if (value == null) return "null";
        if (value is string) return "\"" + value + "\"";
        if (value is bool) return (bool)value ? "true" : "false";
        if (value is Enum) return value.GetType().Name + "." + value;
        if (value is IFormattable && value.GetType().IsPrimitive)
            return ((IFormattable)value).ToString(null, CultureInfo.InvariantCulture);
        var map = value as IDictionary;
        if (map != null)
        {
            var pairs = new List<string>();
            foreach (DictionaryEntry e in map) pairs.Add(Text(e.Key) + ": " + Text(e.Value));
            pairs.Sort(StringComparer.Ordinal);
            return "{" + string.Join(", ", pairs) + "}";
        }
        var list = value as IEnumerable;
        if (list != null)
        {
            var items = new List<string>();
            foreach (object item in list) items.Add(Text(item));
            return "[" + string.Join(", ", items) + "]";
        }
        var fields = value.GetType().GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
        return value.GetType().Name + "{" + string.Join(", ", fields.Select(f => f.Name + "=" + Text(f.GetValue(value)))) + "}";
    }

    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "fixture")
            {
                using (var stream = File.Create(args[1]))
                    new BinaryFormatter().Serialize(stream, Fixture());
                return 0;
            }
            if (args.Length == 2 && args[0] == "dump")
            {
                Dictionary<string, SaveData> save;
                using (var stream = File.OpenRead(args[1]))
                    save = (Dictionary<string, SaveData>)new BinaryFormatter { Binder = new ReadBothBinder() }.Deserialize(stream);
                var lines = new StringBuilder();
                foreach (var container in save)
                    foreach (var property in container.Value.Properties)
                        lines.Append(container.Key + "." + property.Name + " = " + Text(property.Value) + "\n");
                Console.Write(lines.ToString());
                return 0;
            }
            Console.Error.WriteLine("usage: ForeignSavePeer.exe fixture FILE | dump FILE");
            return 64;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("ForeignSavePeer: " + e);
            return 1;
        }
    }
}
