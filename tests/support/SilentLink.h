#pragma once

#include "engine/replication/Network.h"
#include "engine/replication/Transport.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace vx {

// Links to a host that never say hello, and send just enough not to be taken for gone. They talk on a thread of their
// own, so that no pause of the test lets them fall silent. A host says nothing to them, which our own transport takes
// for its loss; they link again at once, as one that does not count silence would have stayed.
class SilentCrowd {
public:
    SilentCrowd(const Endpoint& host, int size) {
        for (int i = 0; i < size; ++i) m_links.push_back(std::make_unique<Link>(host));
        m_thread = std::thread([this] {
            while (!m_done) {
                for (const auto& link : m_links) link->Chatter();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    SilentCrowd(const SilentCrowd&) = delete;
    SilentCrowd& operator=(const SilentCrowd&) = delete;
    ~SilentCrowd() {
        m_done = true;
        m_thread.join();
    }

    bool AreAllLinked() const {
        return std::ranges::all_of(m_links, [](const auto& link) { return link->isLinked.load(); });
    }

private:
    struct Link : Transport::Receiver {
        explicit Link(const Endpoint& host) : host(host), transport(OpenUdpClient({.loopbackOnly = true})) {
            transport->Connect(host);
        }

        void Chatter() {
            transport->Poll(*this);
            if (isLinked && std::chrono::steady_clock::now() >= nextWord) {
                nextWord = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                transport->Send(HOST_PEER, Channel::Reliable, {});
            }
            transport->Flush();
        }
        void OnLinked(PeerId, const Endpoint&) override { isLinked = true; }
        void OnUnlinked(PeerId, DisconnectReason reason) override {
            isLinked = false;
            if (reason == DisconnectReason::Timeout) transport->Connect(host);
        }
        void OnPacket(PeerId, Channel, ByteView) override {}
        void OnDatagram(const Endpoint&, ByteView) override {}

        Endpoint host;
        std::unique_ptr<Transport> transport;
        std::chrono::steady_clock::time_point nextWord;
        std::atomic<bool> isLinked = false;
    };

    std::vector<std::unique_ptr<Link>> m_links;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

} // namespace vx
