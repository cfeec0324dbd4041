#pragma once
// What a settings file's readers meet in its place instead of a file (a folder, a FIFO), and a
// guard for calls that must not wait on a FIFO.
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

struct NotAFile {
    const char* what;
    std::filesystem::file_type type;
    bool (*make)(const std::string& path);
};

inline const NotAFile kNotAFile[] = {
    {"folder", std::filesystem::file_type::directory,
     [](const std::string& path) { return std::filesystem::create_directory(path); }},
    {"FIFO", std::filesystem::file_type::fifo, [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
};

// Runs a call that must not wait for a writer of the FIFO at fifoPath, and says whether it
// returned within the limit. A call still waiting then is released by a writer that opens and
// closes the FIFO, so that a regression fails the test instead of hanging it. What the call
// throws is thrown again.
template <class Call>
bool returnsWithoutWaiting(const std::string& fifoPath, Call call,
                           std::chrono::milliseconds limit = std::chrono::seconds(2)) {
    std::packaged_task<void()> task([&call] { call(); });
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool inTime = done.wait_for(limit) == std::future_status::ready;
    for (int tries = 0; tries < 200 && done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready; ++tries) {
        const int fd = ::open(fifoPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        done.wait_for(std::chrono::milliseconds(50));
    }
    worker.join();
    done.get();
    return inTime;
}
