// The save peer: the platform's own binary formatter on the other side of our codec.
//   SavePeer.exe fixtures DIR      writes the sample saves (sample.kbx, empty.kbx) into DIR
//   SavePeer.exe roundtrip IN OUT  reads IN, checks it is a save map, writes it back to OUT
//   SavePeer.exe time FILE N       decodes and encodes FILE N times and prints the mean times
//   SavePeer.exe leaderboard FILE  prints the leaderboard record of FILE, a line per field and row
// Our library name is bound to this program's own assembly both ways.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using _Client.Scripts.Saves;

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

public enum CurrencyType { Gold, Gems, Wood, Coin, Crystal }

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
    }
}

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

sealed class GameBinder : SerializationBinder
{
    const string GameLibrary = "Hexpulse.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static readonly string Own = typeof(GameBinder).Assembly.FullName;

    public override Type BindToType(string assemblyName, string typeName)
    {
        string assembly = assemblyName == GameLibrary ? Own : assemblyName;
        return Type.GetType(typeName.Replace(GameLibrary, Own) + ", " + assembly, true);
    }

    public override void BindToName(Type type, out string assemblyName, out string typeName)
    {
        assemblyName = type.Assembly.FullName == Own ? GameLibrary : type.Assembly.FullName;
        typeName = type.FullName.Replace(Own, GameLibrary);
    }
}

static class Program
{
    static BinaryFormatter Formatter()
    {
        return new BinaryFormatter { Binder = new GameBinder() };
    }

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

    // Keep in step with SampleSave() in tests/engine/serialization/SampleSave.h.
    static Dictionary<string, SaveData> Sample()
    {
        var wallet = new Dictionary<CurrencyType, int> { { CurrencyType.Gold, 150 }, { CurrencyType.Gems, 3 }, { CurrencyType.Crystal, 0 } };
        var cells = new List<BoardService.CellSaveData>();
        cells.Add(new BoardService.CellSaveData { QCoord = 0, RCoord = 0, IsLocked = false, CellState = 1, CellElement = "PulseSource", Level = 0, ResourceAmount = 0 });
        cells.Add(new BoardService.CellSaveData { QCoord = 1, RCoord = -1, IsLocked = false, CellState = 1, CellElement = "Barracks", Level = 2, ResourceAmount = 0 });
        cells.Add(new BoardService.CellSaveData { QCoord = 1, RCoord = 0, IsLocked = true, CellState = 0, CellElement = null, Level = 0, ResourceAmount = 0 });
        cells.Add(new BoardService.CellSaveData { QCoord = 2, RCoord = -1, IsLocked = false, CellState = 1, CellElement = "GoldMine", Level = 0, ResourceAmount = 40 });
        var tutorials = new List<string> { "Intro", "FirstBuilding", "Intro" };
        var upgrades = new Dictionary<string, int> { { "Damage", 2 }, { "Health", 1 } };
        var board = new LeaderboardData
        {
            LastUpdateDateTime = 86400,
            PlayerPoints = 0,
            LeaderboardPlayersData = new[]
            {
                new LeaderboardPlayerData { name = "Ava", points = 1200, flagId = 3 },
                new LeaderboardPlayerData { name = "Bo", points = 800, flagId = 0 },
                new LeaderboardPlayerData { name = "Cy", points = 15, flagId = 7 },
            },
        };
        var unlock = new DateTime(638400000000000000L, DateTimeKind.Utc);
        var slots = new List<SaveData> { S(P("ConfigName", "Wooden"), P("UnlockTime", unlock)) };

        return new Dictionary<string, SaveData>
        {
            { "Wallet", S(P("Resources", wallet)) },
            { "ServerTimeService", S(P("TimeZoneOffset", -7200)) },
            { "AudioService", S(P("SoundsEnabled", true), P("MusicEnabled", false)) },
            { "GameFlowService", S(P("_firstSessionAlreadyHappened", true), P("HasAnyLevelEnded", false)) },
            { "LevelService", S(P("CurrentLevelNo", 4), P("MaxReachedWaveId", 12), P("CurrentWaveId", 11)) },
            { "BoardService", S(P("NodePurchasedCount", 2), P("CellSaves", cells)) },
            { "TutorialService", S(P("_completedTutorials", tutorials)) },
            { "UpgradesService", S(P("UpgradesLevels", upgrades)) },
            { "PlayersInfoService", S() },
            { "LeaderboardService", S(P("LeaderboardData", board)) },
            { "LootboxesService", S(P("CurrentWinsCount", 1), P("SlotsSaveData", slots), P("Favourite", CurrencyType.Wood)) },
        };
    }

    static object Read(string path)
    {
        using (var stream = File.OpenRead(path))
            return Formatter().Deserialize(stream);
    }

    static void Write(string path, object root)
    {
        using (var stream = File.Create(path))
            Formatter().Serialize(stream, root);
    }

    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "fixtures")
            {
                Write(Path.Combine(args[1], "sample.kbx"), Sample());
                Write(Path.Combine(args[1], "empty.kbx"), new Dictionary<string, SaveData>());
                return 0;
            }
            if (args.Length == 3 && args[0] == "roundtrip")
            {
                var save = Read(args[1]) as Dictionary<string, SaveData>;
                if (save == null)
                {
                    Console.Error.WriteLine("roundtrip: the root is not a Dictionary<string, SaveData>");
                    return 2;
                }
                Write(args[2], save);
                return 0;
            }
            if (args.Length == 3 && args[0] == "time")
            {
                byte[] bytes = File.ReadAllBytes(args[1]);
                int n = int.Parse(args[2]);
                var formatter = Formatter();
                object root = formatter.Deserialize(new MemoryStream(bytes));
                var watch = Stopwatch.StartNew();
                for (int i = 0; i < n; ++i)
                    formatter.Deserialize(new MemoryStream(bytes));
                double decode = watch.Elapsed.TotalMilliseconds * 1000.0 / n;
                watch.Restart();
                for (int i = 0; i < n; ++i)
                    formatter.Serialize(new MemoryStream(bytes.Length), root);
                double encode = watch.Elapsed.TotalMilliseconds * 1000.0 / n;
                Console.WriteLine("mono decode: {0:F1} us/op, encode: {1:F1} us/op, {2} bytes, {3} runs", decode, encode, bytes.Length, n);
                return 0;
            }
            if (args.Length == 2 && args[0] == "leaderboard")
            {
                var save = (Dictionary<string, SaveData>)Read(args[1]);
                foreach (var property in save["LeaderboardService"].Properties)
                {
                    if (property.Name != "LeaderboardData") continue;
                    var board = (LeaderboardData)property.Value;
                    Console.WriteLine("last {0} player {1}", board.LastUpdateDateTime, board.PlayerPoints);
                    foreach (var row in board.LeaderboardPlayersData)
                        Console.WriteLine("{0} {1} {2}", row.name, row.points, row.flagId);
                }
                return 0;
            }
            Console.Error.WriteLine("usage: SavePeer.exe fixtures DIR | roundtrip IN OUT | time FILE N | leaderboard FILE");
            return 64;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("SavePeer: " + e);
            return 1;
        }
    }
}
