// A window manager for the smoke tests that keeps every window whole on the screen, as KDE's and
// GNOME's window managers do: a move or a resize that would take a window past the screen's edge
// puts it against that edge instead, and each answer is also told to the window in a synthetic
// ConfigureNotify of the kept place. It draws no frames and leaves the keyboard alone.
//
// Usage: keeper_wm [ready-file]. The ready file is created once the manager has the screen.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Place {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// The place nearest to the asked one where the window is whole on the screen; a window larger
// than the screen keeps its top-left corner on it.
Place keptOnScreen(Place asked, const xcb_screen_t& screen)
{
    asked.x = std::max(0, std::min(asked.x, int(screen.width_in_pixels) - asked.width));
    asked.y = std::max(0, std::min(asked.y, int(screen.height_in_pixels) - asked.height));
    return asked;
}

// Where the window stands now, or nothing when it has gone.
bool currentPlace(xcb_connection_t* connection, xcb_window_t window, Place& place)
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry)
        return false;
    place = {geometry->x, geometry->y, geometry->width, geometry->height};
    return true;
}

// Moves and sizes the window to place, and tells it so, as ICCCM asks of a window manager that
// answers a configure request.
void configure(xcb_connection_t* connection, xcb_window_t window, const Place& place,
               const uint32_t* stackMode)
{
    uint16_t mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                    | XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH;
    uint32_t values[6] = {uint32_t(place.x), uint32_t(place.y), uint32_t(place.width),
                          uint32_t(place.height), 0, 0};
    if (stackMode) {
        mask |= XCB_CONFIG_WINDOW_STACK_MODE;
        values[5] = *stackMode;
    }
    xcb_configure_window(connection, window, mask, values);

    // The X server sends every event as 32 bytes; the notify's own struct is shorter.
    union {
        xcb_configure_notify_event_t notify;
        char bytes[32];
    } message{};
    xcb_configure_notify_event_t& notify = message.notify;
    notify.response_type = XCB_CONFIGURE_NOTIFY;
    notify.event = window;
    notify.window = window;
    notify.above_sibling = XCB_NONE;
    notify.x = int16_t(place.x);
    notify.y = int16_t(place.y);
    notify.width = uint16_t(place.width);
    notify.height = uint16_t(place.height);
    notify.border_width = 0;
    notify.override_redirect = 0;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   message.bytes);
}

void configureRequest(xcb_connection_t* connection, const xcb_screen_t& screen,
                      const xcb_configure_request_event_t& request)
{
    Place place;
    if (!currentPlace(connection, request.window, place))
        return;
    if (request.value_mask & XCB_CONFIG_WINDOW_X)
        place.x = request.x;
    if (request.value_mask & XCB_CONFIG_WINDOW_Y)
        place.y = request.y;
    if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH)
        place.width = std::max<int>(1, request.width);
    if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT)
        place.height = std::max<int>(1, request.height);
    // A sibling named by the request is left out: a raise or a lower is enough here.
    const uint32_t stackMode = request.stack_mode;
    const bool restacks = (request.value_mask & XCB_CONFIG_WINDOW_STACK_MODE)
                          && !(request.value_mask & XCB_CONFIG_WINDOW_SIBLING);
    configure(connection, request.window, keptOnScreen(place, screen),
              restacks ? &stackMode : nullptr);
}

void mapRequest(xcb_connection_t* connection, const xcb_screen_t& screen,
                const xcb_map_request_event_t& request)
{
    Place place;
    if (currentPlace(connection, request.window, place))
        configure(connection, request.window, keptOnScreen(place, screen), nullptr);
    xcb_map_window(connection, request.window);
}

} // namespace

int main(int argc, char** argv)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "keeper_wm: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t& screen = *screens.data;

    const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
                               | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, screen.root,
                                                         XCB_CW_EVENT_MASK, events));
    if (error) {
        std::fprintf(stderr, "keeper_wm: another window manager runs\n");
        std::free(error);
        return 1;
    }
    if (argc > 1) {
        if (std::FILE* ready = std::fopen(argv[1], "w"))
            std::fclose(ready);
    }

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_REQUEST:
            configureRequest(connection, screen,
                             *reinterpret_cast<xcb_configure_request_event_t*>(event));
            break;
        case XCB_MAP_REQUEST:
            mapRequest(connection, screen, *reinterpret_cast<xcb_map_request_event_t*>(event));
            break;
        default: break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    return 0;
}
