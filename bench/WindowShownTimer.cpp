// Starts a program and prints the milliseconds until a window of it, titled
// with the given prefix, is mapped and viewable; then ends the program and
// every process it began, so that the next start finds the machine idle.
// It follows the X server's events over one connection instead of starting a
// query process every few milliseconds, so the measurement takes next to
// nothing from the program it measures.
//
// usage: bench_window_shown <title prefix> <program> [arguments...]

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    auto reply = own(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Follows the windows made since the start, to tell when one of the program's shows.
class Watch {
public:
    Watch(xcb_connection_t* x, std::string titlePrefix)
        : x_(x), titlePrefix_(std::move(titlePrefix)), pidAtom_(atom(x, "_NET_WM_PID")),
          netNameAtom_(atom(x, "_NET_WM_NAME")), utf8Atom_(atom(x, "UTF8_STRING"))
    {
    }

    void noteEvent(const xcb_generic_event_t& event)
    {
        if ((event.response_type & 0x7f) != XCB_CREATE_NOTIFY)
            return;
        const xcb_window_t window = reinterpret_cast<const xcb_create_notify_event_t&>(event).window;
        candidates_.push_back(window);
        // Its own map and its title and owner arriving wake the watch too.
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x_, window, XCB_CW_EVENT_MASK, &events);
    }

    // Whether a window of the process, titled as asked, is viewable now.
    bool shown(pid_t pid)
    {
        for (auto it = candidates_.begin(); it != candidates_.end();) {
            const std::optional<pid_t> owner = windowPid(*it);
            if (owner && *owner != pid) {
                it = candidates_.erase(it);
                continue;
            }
            if (owner && titled(*it) && viewable(*it))
                return true;
            ++it;
        }
        return false;
    }

private:
    std::optional<pid_t> windowPid(xcb_window_t window)
    {
        auto reply = own(xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
    }

    bool titled(xcb_window_t window)
    {
        using Property = std::pair<xcb_atom_t, xcb_atom_t>;
        for (const auto& [name, type] : {Property{netNameAtom_, utf8Atom_}, Property{XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
            auto reply = own(xcb_get_property_reply(x_, xcb_get_property(x_, 0, window, name, type, 0, 256), nullptr));
            if (!reply)
                continue;
            const std::string title(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                    xcb_get_property_value_length(reply.get()));
            if (title.starts_with(titlePrefix_))
                return true;
        }
        return false;
    }

    bool viewable(xcb_window_t window)
    {
        auto reply = own(xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, window), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    xcb_connection_t* x_;
    std::string titlePrefix_;
    xcb_atom_t pidAtom_;
    xcb_atom_t netNameAtom_;
    xcb_atom_t utf8Atom_;
    // Windows made on the root since the start, until one proves to be another process's.
    std::vector<xcb_window_t> candidates_;
};

pid_t start(char** command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // A session of its own, so that all it starts can be ended together.
        setsid();
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return pid;
}

// Reaps whatever ended: the program, and the helpers it left to this process.
void reap()
{
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// Asks the program to end, then every process of its session; forces what stays.
void end(pid_t session)
{
    kill(session, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (kill(-session, 0) == 0 && Clock::now() < deadline) {
        reap();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-session, SIGKILL);
    while (waitpid(-1, nullptr, 0) > 0) {
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <title prefix> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    // Helpers the program leaves behind become this process's children, so they can be waited for.
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    Watch watch(x, argv[1]);
    // A round trip: the server selects the events before the program starts.
    own(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const auto started = Clock::now();
    const pid_t pid = start(argv + 2);
    const auto deadline = started + std::chrono::seconds(30);
    bool shown = false;
    while (Clock::now() < deadline && !xcb_connection_has_error(x)) {
        while (auto event = own(xcb_poll_for_event(x)))
            watch.noteEvent(*event);
        shown = watch.shown(pid);
        if (shown || waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        // The replies just read may have brought events that the socket no longer shows.
        if (auto event = own(xcb_poll_for_queued_event(x))) {
            watch.noteEvent(*event);
            continue;
        }
        // Windows change on events; the timeout only notices a program that ended.
        pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    end(pid);
    xcb_disconnect(x);
    if (!shown) {
        std::fprintf(stderr, "no window titled \"%s\" of %s appeared\n", argv[1], argv[2]);
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(elapsed.count()));
    return 0;
}
