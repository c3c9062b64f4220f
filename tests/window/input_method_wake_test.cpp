// The window's watch of the input method's socket: which socket it is, and
// that the wake-up wakes for what comes on it, but gives up a socket nobody
// reads.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_method_socket.h"
#include "platform/window_wakeup.h"
#include "support/temp_dir.h"

namespace {

using plat::SocketAddress;

TEST(InputMethodSocket, BusAddressesNameTheirUnixSockets)
{
    struct Case {
        const char* address;
        std::vector<SocketAddress> sockets;
    };
    const Case cases[] = {
        {"unix:path=/tmp/dbus-ABC,guid=0123", {{false, "/tmp/dbus-ABC"}}},
        {"unix:abstract=/tmp/dbus-XYZ,guid=0123", {{true, "/tmp/dbus-XYZ"}}},
        {"unix:guid=1,path=/run/user/1000/bus", {{false, "/run/user/1000/bus"}}},
        {"unix:path=/tmp/a%20b%2cc", {{false, "/tmp/a b,c"}}},
        {"tcp:host=localhost,port=1;unix:path=/tmp/second", {{false, "/tmp/second"}}},
        {"unix:path=/tmp/one;unix:abstract=two", {{false, "/tmp/one"}, {true, "two"}}},
        {"unix:tmpdir=/tmp", {}},
        {"unix:path=/tmp/cut%2", {{false, "/tmp/cut%2"}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::bus_addresses(c.address), c.sockets) << c.address;
}

// A listening socket at `path`, and a connection to it.
struct Connection {
    int server = -1, client = -1;
    explicit Connection(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        server = socket(AF_UNIX, SOCK_STREAM, 0);
        client = socket(AF_UNIX, SOCK_STREAM, 0);
        const auto* raw = reinterpret_cast<const sockaddr*>(&address);
        if (bind(server, raw, sizeof address) != 0 || listen(server, 1) != 0 || connect(client, raw, sizeof address) != 0)
            ADD_FAILURE() << "cannot connect to " << path;
    }
    ~Connection()
    {
        close(client);
        close(server);
    }
};

class SessionBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            saved_ = old;
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir_ / "bus" + ",guid=1").c_str(), 1);
    }
    void TearDown() override
    {
        if (saved_)
            setenv("DBUS_SESSION_BUS_ADDRESS", saved_->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    TempDir dir_;
    std::optional<std::string> saved_;
};

TEST_F(SessionBus, TheInputMethodIsReachedThroughIbusOwnBusElseTheSessionBus)
{
    EXPECT_EQ(plat::input_method_socket(), -1);
    Connection other(dir_ / "other");
    EXPECT_EQ(plat::input_method_socket(), -1);
    Connection session(dir_ / "bus");
    EXPECT_EQ(plat::input_method_socket(), session.client);
    mkdir((dir_ / "ibus").c_str(), 0700);
    Connection ibus(dir_ / "ibus/dbus-1");
    EXPECT_EQ(plat::input_method_socket(), ibus.client);
}

class Wakeup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(wakeup_.start(error)) << error;
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends_), 0);
        wakeup_.watch(ends_[0]);
    }
    void TearDown() override
    {
        wakeup_.stop();
        close(ends_[0]);
        close(ends_[1]);
        SDL_Quit();
    }
    bool woken(int ms)
    {
        SDL_Event e;
        return SDL_WaitEventTimeout(&e, ms) && e.type == SDL_USEREVENT;
    }
    void send() { ASSERT_EQ(write(ends_[1], "m", 1), 1); }
    void take()
    {
        char buffer[16];
        ASSERT_GT(read(ends_[0], buffer, sizeof buffer), 0);
    }
    plat::WindowWakeup wakeup_;
    int ends_[2] = {-1, -1};
};

TEST_F(Wakeup, WakesForEachMessageReadAfterIt)
{
    for (int n = 0; n < 5; ++n) {
        send();
        ASSERT_TRUE(woken(2000)) << "message " << n;
        take();
        wakeup_.pumped(true);
        EXPECT_FALSE(woken(50)) << "message " << n << " was read";
    }
}

TEST_F(Wakeup, GivesUpASocketLeftUnreadAndOneHungUp)
{
    send();
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(woken(2000)) << "pump " << n;
        wakeup_.pumped(true);
    }
    EXPECT_FALSE(woken(200));
    // Not taken up again at the next prompt.
    wakeup_.watch(ends_[0]);
    EXPECT_FALSE(woken(200));

    int hung[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, hung), 0);
    wakeup_.watch(hung[0]);
    close(hung[1]);
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(woken(2000)) << "pump " << n;
        wakeup_.pumped(true);
    }
    EXPECT_FALSE(woken(200));
    close(hung[0]);
}

}  // namespace
