// The first window of a new process: from the start of `talvoren run` to the first paint of the window that its script
// opens, on a virtual display of its own (Xvfb). The display's damage extension tells when the window is first drawn
// into; the benchmark then closes it as a window manager would, and the script ends.

#include "bounds.hpp"
#include "platform/base/files.hpp"
#include "support/company/test_company.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace talvoren {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto patience = std::chrono::seconds{20};
constexpr double bound = 400;

pid_t spawn(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 ? child : -1;
}

bool endsClean(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// An Xvfb of its own, on a display that nobody else uses, and a connection to it that hears of every top-level
/// window: made, mapped, drawn into.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::random_device seed;
        for (int attempt = 0; attempt < 10 && !connection_; ++attempt) start(200 + static_cast<int>(seed() % 300));
        if (!connection_) return;
        const auto* damage = xcb_get_extension_data(connection_.get(), &xcb_damage_id);
        if (damage == nullptr || !damage->present) return;
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_.get(), xcb_damage_query_version(connection_.get(), 1, 1),
                                            nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        protocols_ = atom("WM_PROTOCOLS");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
        xcb_flush(connection_.get());
        ready_ = true;
    }
    ~VirtualDisplay() {
        connection_.reset();
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return ready_; }
    const std::string& name() const { return name_; }

    /// The first top-level window that shows something drawn (more than its background) before the deadline.
    std::optional<xcb_window_t> firstPaint(Clock::time_point deadline) {
        std::set<xcb_window_t> mapped;
        while (Clock::now() < deadline) {
            // A paint whose damage came before its report was asked for is still seen, a little later.
            auto event = nextEvent(std::min(deadline, Clock::now() + std::chrono::milliseconds{20}));
            if (!event) {
                for (const auto window : mapped)
                    if (showsDrawing(window)) return window;
                continue;
            }
            const auto type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                // At once, before the window can be drawn into.
                const auto* made = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (made->parent != root_) continue;
                xcb_damage_create(connection_.get(), xcb_generate_id(connection_.get()), made->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_.get());
            } else if (type == XCB_MAP_NOTIFY) {
                mapped.insert(reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window);
            } else if (type == damageEvent_) {
                const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
                if (mapped.contains(damage->drawable) && showsDrawing(damage->drawable)) return damage->drawable;
                // Reported again only once the damage so far is taken away.
                xcb_damage_subtract(connection_.get(), damage->damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection_.get());
            }
        }
        return std::nullopt;
    }

    /// As the close button of a window manager: the window's own way of closing.
    void close(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_.get());
    }

    /// Drops what the last round left, its damage included.
    void drain() {
        while (auto event =
                   std::unique_ptr<xcb_generic_event_t, decltype(&free)>{xcb_poll_for_event(connection_.get()), free}) {
        }
    }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };

    void start(int number) {
        name_ = fmt::format(":{}", number);
        server_ = spawn({"/usr/bin/Xvfb", name_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (server_ <= 0) return;
        for (int wait = 0; wait < 100; ++wait) {
            if (waitpid(server_, nullptr, WNOHANG) == server_) break; // the display was taken
            std::unique_ptr<xcb_connection_t, Disconnect> tried{xcb_connect(name_.c_str(), nullptr)};
            if (xcb_connection_has_error(tried.get()) == 0) {
                connection_ = std::move(tried);
                return;
            }
            usleep(50'000);
        }
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        server_ = -1;
    }

    xcb_atom_t atom(const std::string& name) {
        const auto cookie = xcb_intern_atom(connection_.get(), 0, static_cast<std::uint16_t>(name.size()), name.data());
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply{
            xcb_intern_atom_reply(connection_.get(), cookie, nullptr), free};
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    /// More than one colour in the window: not only the background that the server fills in.
    bool showsDrawing(xcb_window_t window) {
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry{
            xcb_get_geometry_reply(connection_.get(), xcb_get_geometry(connection_.get(), window), nullptr), free};
        if (!geometry) return false;
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> image{
            xcb_get_image_reply(connection_.get(),
                                xcb_get_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0U),
                                nullptr),
            free};
        if (!image) return false;
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
        const auto count = static_cast<std::size_t>(xcb_get_image_data_length(image.get())) / sizeof(std::uint32_t);
        return std::find_if(pixels, pixels + count, [&](std::uint32_t pixel) { return pixel != pixels[0]; }) !=
               pixels + count;
    }

    std::unique_ptr<xcb_generic_event_t, decltype(&free)> nextEvent(Clock::time_point deadline) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> event{xcb_poll_for_event(connection_.get()), free};
        if (event) return event;
        pollfd descriptor{.fd = xcb_get_file_descriptor(connection_.get()), .events = POLLIN, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&descriptor, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        return {xcb_poll_for_event(connection_.get()), free};
    }

    std::string name_;
    pid_t server_ = -1;
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    xcb_window_t root_ = 0;
    int damageEvent_ = -1;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow_ = XCB_ATOM_NONE;
    bool ready_ = false;
};

/// Runs the script in new processes on the display and fails when its window is not painted within the bound.
void FirstWindow(benchmark::State& state, const std::string& body) {
    VirtualDisplay display;
    if (!display.ready()) return state.SkipWithError("no virtual display: Xvfb with the damage extension is needed");
    const test::TestCompany demo;
    const auto script = demo.home() / "window.vbs";
    replacePrivateFile(script, body);
    setenv("DISPLAY", display.name().c_str(), true);
    unsetenv("QT_QPA_PLATFORM");
    // The toolkit wants a private folder of its own for the session, as a desktop gives it.
    const auto runtime = demo.home() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), true);

    Milliseconds painted{};
    Milliseconds whole{};
    for ([[maybe_unused]] auto round : state) {
        display.drain();
        const auto start = Clock::now();
        const pid_t child = spawn({TALVOREN_COMMAND, "run", script.string()});
        const auto window = child > 0 ? display.firstPaint(start + patience) : std::nullopt;
        painted += Clock::now() - start;
        if (window) display.close(*window);
        if (child > 0 && !window) kill(child, SIGKILL);
        const bool clean = child > 0 && endsClean(child);
        whole += Clock::now() - start;
        if (!window || !clean) return state.SkipWithError(window ? "the script failed" : "no window was painted");
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["first_paint_ms"] = painted.count() / rounds;
    state.counters["to_the_end_ms"] = whole.count() / rounds;
    bench::Bounds{state}.atMost("milliseconds to the first paint", painted.count() / rounds, bound);
}

/// The question a script asks: the toolkit, its fonts and a dialog, without a session.
void FirstWindowQuestion(benchmark::State& state) {
    FirstWindow(state, R"(MsgBox "Fatura kaydedilsin mi?", vbYesNoCancel + vbQuestion, "Faturalar")");
}
BENCHMARK(FirstWindowQuestion)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(11);

/// A report's window after a login: the province map of 81 values, with its picture.
void FirstWindowReport(benchmark::State& state) {
    FirstWindow(state, R"(Set k = CreateObject("TalvorenX.Kernel")
Set s = k.yeniSirket(0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
Set m = k.yeniTRHarita(s)
For i = 1 To 81
    m.SayiEkle "İl " & i, i * 10
Next
m.Goster)");
}
BENCHMARK(FirstWindowReport)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace
} // namespace talvoren
