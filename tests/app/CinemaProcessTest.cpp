// The game executable as a player, a shell or a second copy meets it: exit codes, signals, the
// save folder's lock, a read-only save, a start that cannot load, and runs that repeat exactly.

#include "app/cinema/Options.h"
#include "platform/services/Clock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The process tests fork the real executable, send its output to two files under a temporary
// folder of their own, and judge it by its exit status, those files and the save folder. Run goes
// from start to Outcome in one call; a test that must act on a live child holds a Process, polls
// with WaitFor, sends a Signal and then calls Wait. Runs within one test share the save folder, so
// their order matters unless the folder is removed in between. The option tests at the end start
// no child and call the parser directly.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An exit and a kill share one number here: a child that exits with 143 by itself and one killed
// by SIGTERM (128 + 15) look the same, so a test that cares must also check the log.
struct Outcome {
    int status = -1; // exit code; 128 + n when killed by signal n
    std::string out;
    std::string err;
};

// One run of `cinema` with its output in files of `dir`.
class Process {
public:
    // The arguments come by value because execv wants writable char pointers, which are taken from
    // these copies. `unprivileged` has an effect only when the tests run as root.
    Process(const fs::path& dir, std::vector<std::string> args, bool unprivileged = false) : dir_(dir) {
        fs::create_directories(dir_);
        // Opened here, so a child without rights still writes them.
        const int out = ::open((dir_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open((dir_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = ::fork();
        // The parent leaves here with the child's id. Everything below runs in the child, which
        // ends in execv or _exit and so never returns into the test.
        if (pid_ != 0) {
            ::close(out);
            ::close(err);
            return;
        }
        // The codes 120 to 122 mark a failed set-up and differ from every status the tests expect
        // of the game. _exit skips the exit handlers and unflushed buffers copied from the parent.
        if (out < 0 || err < 0) ::_exit(121);
        // Root passes over file permissions, so a read-only folder would still be writable without
        // this. The group goes first: once the user is changed, the right to change the group is
        // gone.
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(120);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Holds pointers into `exe` and `args`, so neither may change or go out of scope before
        // execv.
        std::vector<char*> argv;
        std::string exe = CINEMA_EXE;
        argv.push_back(exe.data());
        for (std::string& a : args)
            argv.push_back(a.data());
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(122);
    }
    // A failed ASSERT leaves the test early with the child still running, perhaps for its full
    // 100000 seconds. Killing it frees the save folder, and waitpid leaves no zombie. After Wait
    // the id may belong to another process, so `done_` blocks the kill.
    ~Process() {
        if (pid_ > 0 && !done_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // Call it only before Wait, which reaps the child and frees its id for reuse.
    void Signal(int number) const { ::kill(pid_, number); }
    // Waits until `predicate` holds, polling; false after `seconds`.
    static bool WaitFor(const std::function<bool()>& predicate, double seconds) {
        // The steady clock keeps the limit true when the system time is changed during a test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (predicate()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // One last look after the deadline catches a change made during the final sleep; with zero
        // seconds it is the only check.
        return predicate();
    }
    // Can be called while the child runs, so a test can poll for a log line; the last line may
    // then be incomplete.
    std::string Err() const { return ReadFile(dir_ / "stderr"); }
    // Call it once per process: the first successful waitpid uses up the child's status. A child
    // that outlives the limit is killed and reports 137 (128 + 9).
    Outcome Wait(double seconds = 240.0) {
        Outcome outcome;
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child runs and its id once it has ended, filling
        // `status` at that moment.
        const bool ended = WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, seconds);
        if (!ended) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        done_ = true;
        outcome.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                         : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                               : -1;
        outcome.out = ReadFile(dir_ / "stdout");
        outcome.err = ReadFile(dir_ / "stderr");
        return outcome;
    }

private:
    fs::path dir_;
    pid_t pid_ = -1;
    bool done_ = false;
};

class CinemaProcess : public ::testing::Test {
protected:
    // The process id and test name keep test programs running side by side apart. A parameterised
    // name contains a slash, as in "EndTheRunAsAQuitDoes/Interrupt", which makes a nested folder;
    // create_directories builds the whole path.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ =
            fs::temp_directory_path() / ("cinema-process-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root_);
        save_ = root_ / "save";
        fs::create_directories(save_);
    }
    // Write permission comes back first, since nothing can be deleted from a read-only folder
    // without it. The error code overloads keep a failed clean-up from throwing.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(save_, fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    std::vector<std::string> Args(std::vector<std::string> extra) const {
        extra.insert(extra.end(), {"--save-dir", save_.string()});
        return extra;
    }
    // `name` is the folder for this run's output, so a second run in the same test needs another
    // name to keep the first one's files.
    Outcome Run(const std::string& name, std::vector<std::string> extra, bool unprivileged = false) {
        Process p(root_ / name, Args(std::move(extra)), unprivileged);
        // Generous: a sanitizer build on a loaded machine plays a 180-second bot run slowly.
        return p.Wait(600.0);
    }
    // A missing or still empty lock file reads as an empty string and counts as not held; the
    // newline shows that a whole line has been written.
    bool LockHeld() const { return ReadFile(save_ / "prefs.db.lock").find('\n') != std::string::npos; }
    // Rows in the store file, read by a connection of our own; -1 when it cannot be read.
    int StoredKeys() const {
        sqlite3* db = nullptr;
        int count = -1;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_open_v2((save_ / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            count = sqlite3_column_int(stmt, 0);
        }
        // Both calls accept null, so one path serves every failure above. The connection is closed
        // even when opening failed, because SQLite usually hands out a handle then too.
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
        return count;
    }
    // Returns the last line that starts with `prefix`, without its newline, or an empty string.
    // For "t=1 a\nt=2 b" and "t=" it gives "t=2 b": a final line without a newline counts as well.
    static std::string LastLine(const std::string& text, const std::string& prefix) {
        std::string found;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            const std::string line =
                text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (line.rfind(prefix, 0) == 0) found = line;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return found;
    }

    fs::path root_;
    fs::path save_;
};

TEST_F(CinemaProcess, TwoBotRunsWithOneSeedPrintTheSameLines) {
    // The wall clock is pinned too: the runs start at different moments, and timers of the day
    // (evening boosts, daily quests) follow it.
    const std::vector<std::string> bot = {"--headless", "--bot",   "--seconds",
                                          "180",        "--clock", "2026-05-01T12:00"};
    const Outcome first = Run("first", bot);
    // The second run must not continue from the first one's progress, or their lines would differ.
    fs::remove_all(save_);
    const Outcome second = Run("second", bot);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.out, second.out) << "every summary line";
    EXPECT_EQ(first.err, second.err) << "every log line";
    EXPECT_NE(first.out.find("t=180 "), std::string::npos) << first.out;
    EXPECT_NE(LastLine(first.out, "level=").find(" seed=1"), std::string::npos)
        << "the default seed is printed";

    fs::remove_all(save_);
    // This seed is above 2147483647, so it would print as a negative number if it passed through a
    // signed 32-bit integer.
    const Outcome seeded = Run("seeded", {"--headless", "--bot", "--seconds", "3", "--seed", "4000000000"});
    EXPECT_EQ(seeded.status, 0) << seeded.err;
    EXPECT_NE(LastLine(seeded.out, "level=").find(" seed=4000000000"), std::string::npos) << seeded.out;
}

struct StopCase {
    const char* name;
    int signal;
    int status;
};

// GoogleTest finds this overload through the argument's type and prints the name instead of the
// raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StopSignals : public CinemaProcess, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopSignals, EndTheRunAsAQuitDoes) {
    // The run is far longer than any wait here, so only the signal can end it in time.
    Process run(root_ / "run", Args({"--headless", "--seconds", "100000"}));
    // A signal sent before the session starts would test the start-up instead of the quit.
    ASSERT_TRUE(
        Process::WaitFor([&] { return run.Err().find("Session started.") != std::string::npos; }, 60.0));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.Signal(GetParam().signal);
    const Outcome outcome = run.Wait(60.0);
    // The status alone could also come from a plain death by the signal; the log line, the summary
    // and the stored rows show an orderly end.
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.err;
    EXPECT_NE(outcome.err.find("Session ended."), std::string::npos) << "the quit hooks ran";
    EXPECT_NE(LastLine(outcome.out, "level=").find("level=Level_1 "), std::string::npos) << outcome.out;
    EXPECT_GT(StoredKeys(), 0) << "the save reached the file";
}

// The statuses are 128 plus the signal number: 2 for SIGINT, 15 for SIGTERM.
const StopCase kStops[] = {{"Interrupt", SIGINT, 130}, {"Terminate", SIGTERM, 143}};
INSTANTIATE_TEST_SUITE_P(Cinema, StopSignals, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CinemaProcess, ASecondCopyOnTheSaveFolderRefusesAndAStaleLockDoesNot) {
    {
        Process first(root_ / "first", Args({"--headless", "--seconds", "100000"}));
        // The second copy may start only once the lock is written; otherwise it could take the
        // folder first.
        ASSERT_TRUE(Process::WaitFor([&] { return LockHeld(); }, 60.0));
        const Outcome second = Run("second", {"--headless", "--seconds", "1"});
        EXPECT_EQ(second.status, 2);
        EXPECT_NE(second.err.find("is in use by another copy of the game"), std::string::npos) << second.err;
        first.Signal(SIGTERM);
        EXPECT_EQ(first.Wait(60.0).status, 143);
    }
    // The lock file the first copy left (its process is gone) does not block; nor does one a
    // crashed run left with another process id in it.
    std::ofstream(save_ / "prefs.db.lock") << "999999\n";
    const Outcome next = Run("next", {"--headless", "--seconds", "1"});
    EXPECT_EQ(next.status, 0) << next.err;
}

TEST_F(CinemaProcess, AReadOnlySaveFolderIsPlayedFromAndLeftAsItWas) {
    const Outcome played = Run("played", {"--headless", "--bot", "--seconds", "60"});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string tasks =
        LastLine(played.out, "t=60 ").substr(LastLine(played.out, "t=60 ").find(" tasks="));
    // Kept to compare byte for byte after the read-only run.
    const std::string store = ReadFile(save_ / "prefs.db");
    for (const auto& entry : fs::directory_iterator(save_)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // The folder keeps its execute bits, without which the unprivileged child could not open the
    // files inside.
    fs::permissions(save_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const Outcome again = Run("again", {"--headless", "--bot", "--seconds", "2"}, true);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("save: memory only (the save folder is read-only; its save was read); progress "
                             "will not be saved\n"),
              std::string::npos)
        << again.out;
    const std::string last = LastLine(again.out, "t=2 ");
    ASSERT_FALSE(last.empty()) << again.out;
    // " tasks=" is seven characters long, so eight take in the first digit of the count: "
    // tasks=3" is compared, whatever follows.
    EXPECT_EQ(last.substr(last.find(" tasks="), 8), tasks.substr(0, 8)) << "the saved progress: " << last;
    EXPECT_EQ(ReadFile(save_ / "prefs.db"), store);
}

struct StartCase {
    const char* name;
    const char* data;
    bool bot;
    // Looked for only after "Level load failed" in the log, so an earlier mention does not count.
    const char* error; // a fragment of the load error
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedStarts : public CinemaProcess, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FailedStarts, EndHeadlessRunsWithStatusOneAfterTheError) {
    const StartCase& c = GetParam();
    std::vector<std::string> args = {"--headless", "--seconds", "120", "--data",
                                     std::string(CINEMA_APP_TEST_DATA) + "/" + c.data};
    if (c.bot) args.push_back("--bot");
    const Outcome outcome = Run("run", args);
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    const size_t error = outcome.err.find("Level load failed");
    ASSERT_NE(error, std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(c.error, error), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("cinema: the game cannot start: ", error), std::string::npos) << outcome.err;
    // The search is not tied to the start of a line, so "t=" may not occur anywhere in standard
    // output.
    EXPECT_EQ(outcome.out.find("t="), std::string::npos) << "no summary of a game that did not start";
    // Skips the 13 characters of "game_seconds=" and lets stof read up to the first character that
    // is no part of a number. A value under 5 of the 120 seconds asked for shows an early end.
    EXPECT_LT(std::stof(LastLine(outcome.out, "level=")
                            .substr(LastLine(outcome.out, "level=").find("game_seconds=") + 13)),
              5.0f)
        << "the run ended at the failure";
}

const StartCase kStarts[] = {
    {"BootLevel", "boot-broken", false, "Boot.json: not valid JSON"},
    {"BootLevelWithTheBot", "boot-broken", true, "Boot.json: not valid JSON"},
    {"FirstCinema", "cinema-broken", false, "Level_1.json: object 'hall' (hall), component NoSuchComponent"},
};
INSTANTIATE_TEST_SUITE_P(Cinema, FailedStarts, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// The child inherits this process's environment through execv, so the variables are cleared here;
// they stay cleared for later tests in the same process.
TEST_F(CinemaProcess, WithoutADisplayNoDeviceIsAskedAndTheLogHasNoTags) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("XDG_RUNTIME_DIR");
    // No --headless here: the game has to choose it by itself.
    const Outcome outcome = Run("run", {"--seconds", "2"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err.find("XDG_RUNTIME_DIR"), std::string::npos) << outcome.err;
    EXPECT_NE(
        outcome.err.find("cinema: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running headless"),
        std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("store items found in scene:"), std::string::npos)
        << "a line written with colour tags";
    EXPECT_EQ(outcome.err.find("<color="), std::string::npos)
        << "standard error is a file here, not a terminal";
}

// 4294967295 is the largest 32-bit value; one more must be refused, not wrapped round to 0.
// Trailing letters, an empty value and a missing value are refused too.
TEST(CinemaOptions, SeedIsAWholeNumberAndFixedByDefault) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        uint32_t seed;
    } cases[] = {
        {{}, true, app::Options::kDefaultSeed},
        {{"--seed", "0"}, true, 0},
        {{"--seed", "4294967295"}, true, 4294967295u},
        {{"--seed", "4294967296"}, false, 0},
        {{"--seed", "-1"}, false, 0},
        {{"--seed", "12x"}, false, 0},
        {{"--seed", ""}, false, 0},
        {{"--seed"}, false, 0},
    };
    for (const Case& c : cases) {
        app::Options options;
        std::string error;
        // Two cases have no second argument, so the message checks the size before it reads one.
        EXPECT_EQ(app::ParseOptions(c.args, options, error), c.ok) << (c.args.size() > 1 ? c.args[1] : "");
        if (c.ok) {
            EXPECT_EQ(options.seed, c.seed);
        } else {
            EXPECT_NE(error.find("--seed"), std::string::npos) << error;
        }
    }
}

} // namespace

TEST(CinemaOptions, ClockTakesALocalDateTimeAndRunsOnFromIt) {
    struct Case {
        const char* text;
        bool ok;
        int hour, minute, second;
    } cases[] = {
        {"2026-05-01T18:30", true, 18, 30, 0}, {"2026-05-01 18:30:15", true, 18, 30, 15},
        {"2026-02-29T10:00", false, 0, 0, 0}, // not a leap year
        {"2026-05-01T24:00", false, 0, 0, 0},  {"2026-05-01", false, 0, 0, 0},
        {"2026-05-01T18:30x", false, 0, 0, 0}, {"tomorrow", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        app::Options options;
        std::string error;
        EXPECT_EQ(app::ParseOptions({"--clock", c.text}, options, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_NE(error.find("--clock"), std::string::npos) << error;
            continue;
        }
        // Stops the test here, because the lines below dereference the optional.
        ASSERT_TRUE(options.clock);
        EXPECT_EQ(options.clock->Hour(), c.hour) << c.text;
        EXPECT_EQ(options.clock->Minute(), c.minute) << c.text;
        EXPECT_EQ(options.clock->Second(), c.second) << c.text;
    }

    engine::Clock::UseSystem();
    app::StartClockAt(*app::ParseLocalDateTime("2026-05-01T18:30"));
    const engine::DateTime now = engine::Clock::Now();
    EXPECT_FALSE(engine::Clock::IsFixed()) << "the clock runs on";
    // Compared to the minute only, as the clock moves on between the two calls.
    EXPECT_EQ(now.ToString("yyyy-MM-dd HH:mm"), "2026-05-01 18:30");
    // The clock is shared by the whole process, so later tests need the system time back.
    engine::Clock::UseSystem();
}
