// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wayland_input_method.h"

#include <QtGlobal>

#include <cstdint>
#include <cstring>
#include <dlfcn.h>

namespace {

// The platform Qt will open: -platform, else QT_QPA_PLATFORM (its first entry),
// else the session's type, as QGuiApplication picks it.
bool opensOnWayland(const QStringList &arguments)
{
    QString platform;
    const qsizetype option = arguments.indexOf(QStringLiteral("-platform"));
    if (option >= 0 && option + 1 < arguments.size())
        platform = arguments.at(option + 1);
    else
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    platform = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    if (!platform.isEmpty())
        return platform.startsWith(QLatin1String("wayland"));
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

// libwayland-client, loaded only when Qt is about to use it (qt6-wayland needs
// it), so that Brevia does not depend on it on X11.
struct WaylandClient
{
    void *library = nullptr;
    void *(*connect)(const char *) = nullptr;
    void (*disconnect)(void *) = nullptr;
    int (*roundtrip)(void *) = nullptr;
    void *(*marshalConstructor)(void *, uint32_t, const void *, ...) = nullptr;
    int (*addListener)(void *, void (**)(void), void *) = nullptr;
    void (*destroy)(void *) = nullptr;
    const void *registryInterface = nullptr;

    WaylandClient()
    {
        library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        connect = reinterpret_cast<decltype(connect)>(dlsym(library, "wl_display_connect"));
        disconnect = reinterpret_cast<decltype(disconnect)>(dlsym(library, "wl_display_disconnect"));
        roundtrip = reinterpret_cast<decltype(roundtrip)>(dlsym(library, "wl_display_roundtrip"));
        marshalConstructor = reinterpret_cast<decltype(marshalConstructor)>(dlsym(library, "wl_proxy_marshal_constructor"));
        addListener = reinterpret_cast<decltype(addListener)>(dlsym(library, "wl_proxy_add_listener"));
        destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "wl_proxy_destroy"));
        registryInterface = dlsym(library, "wl_registry_interface");
    }
    ~WaylandClient()
    {
        if (library)
            dlclose(library);
    }
    WaylandClient(const WaylandClient &) = delete;
    WaylandClient &operator=(const WaylandClient &) = delete;

    bool usable() const
    {
        return connect && disconnect && roundtrip && marshalConstructor && addListener && destroy && registryInterface;
    }
};

// wl_registry_listener, as the protocol's header declares it.
struct RegistryListener
{
    void (*global)(void *data, void *registry, uint32_t name, const char *interface, uint32_t version);
    void (*globalRemove)(void *data, void *registry, uint32_t name);
};

void noteGlobal(void *data, void *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, "wl_seat") == 0)
        *static_cast<bool *>(data) = true;
}

void ignoreRemoval(void *, void *, uint32_t) {}

constexpr uint32_t displayGetRegistry = 1; // wl_display.get_registry's opcode

} // namespace

namespace WaylandInputMethod {

QByteArray choose(const QStringList &arguments, const std::function<bool()> &compositorHasSeat)
{
    const QByteArray requested = qgetenv("QT_IM_MODULE");
    // Another input method than the Wayland one is the user's choice, and Qt 6.4
    // then leaves the text-input protocol alone.
    if (!requested.isEmpty() && requested != "wayland")
        return {};
    if (!opensOnWayland(arguments) || compositorHasSeat())
        return {};
    return QByteArrayLiteral("compose");
}

bool compositorHasSeat()
{
    const WaylandClient client;
    if (!client.usable())
        return true;
    void *display = client.connect(nullptr);
    if (!display)
        return true;
    bool seat = false;
    static const RegistryListener listener{noteGlobal, ignoreRemoval};
    void *registry = client.marshalConstructor(display, displayGetRegistry, client.registryInterface, nullptr);
    const bool answered = registry
        && client.addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<RegistryListener *>(&listener)), &seat) == 0
        && client.roundtrip(display) >= 0;
    if (registry)
        client.destroy(registry);
    client.disconnect(display);
    return answered ? seat : true;
}

void applyBeforeApplication(const QStringList &arguments)
{
    const QByteArray inputMethod = choose(arguments, compositorHasSeat);
    if (!inputMethod.isEmpty())
        qputenv("QT_IM_MODULE", inputMethod);
}

} // namespace WaylandInputMethod
