/*
 * Drives HTTP transfers on one libcurl multi handle until the queue says quit. Each pass takes new
 * jobs and cancels from the shared queue, lets libcurl work, gathers finished transfers and
 * publishes their results. The mutex is held just to swap or append queue entries; the transfers
 * and outgoing results belong to the loop alone, so libcurl runs without the lock.
 */
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/net/detail/network_queue.h"
#include "engine/net/detail/transfer.h"

namespace engine::detail {
namespace {

// Longest sleep without a socket event or a wake-up; libcurl's own timers shorten it.
constexpr int kPollMilliseconds = 1000;

class NetworkLoop {
public:
    explicit NetworkLoop(NetworkQueue& queue) : _queue(queue), _multi(queue.multi) {}
    ~NetworkLoop() {
        // Handles leave the multi before the map frees their transfers.
        for (auto& [id, transfer] : _transfers) curl_multi_remove_handle(_multi, transfer->Easy());
    }

    void Run() {
        for (;;) {
            std::vector<HttpJob> jobs;
            std::vector<HttpRequestId> cancels;
            {
                std::lock_guard lock(_queue.mutex);
                // Quitting drops queued jobs and running transfers without a result.
                if (_queue.quit) return;
                jobs.swap(_queue.jobs);
                cancels.swap(_queue.cancels);
            }
            // Starts come before cancels, so a job cancelled in the same pass is already in
            // _transfers and can be dropped.
            for (HttpJob& job : jobs) Start(std::move(job));
            for (HttpRequestId id : cancels) Drop(id);
            int running = 0;
            curl_multi_perform(_multi, &running);
            Collect();
            Publish();
            // Work queued during the sleep waits for it to end, unless curl_multi_wakeup cuts it
            // short.
            curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

private:
    void Start(HttpJob job) {
        const Transfer::Clock::time_point now = Transfer::Clock::now();
        auto transfer = std::make_unique<Transfer>(std::move(job), now);
        // A result from Begin means the transfer ends here, before it joins the multi.
        if (std::optional<HttpResult> refused = transfer->Begin(now)) {
            _out.push_back({transfer->Id(), std::move(*refused)});
            return;
        }
        if (curl_multi_add_handle(_multi, transfer->Easy()) != CURLM_OK) {
            _out.push_back({transfer->Id(), Failed("libcurl refused the transfer")});
            return;
        }
        const uint64_t id = transfer->Id().value;
        _transfers.emplace(id, std::move(transfer));
    }

    void Drop(HttpRequestId id) {
        auto it = _transfers.find(id.value);
        // Unknown ids, such as those of transfers already finished, are ignored.
        if (it == _transfers.end()) return;
        curl_multi_remove_handle(_multi, it->second->Easy());
        _transfers.erase(it);
    }

    void Collect() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Handle and code are read before the handle is removed, which invalidates message.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
            curl_multi_remove_handle(_multi, easy);
            std::optional<HttpResult> result = transfer->Complete(code, Transfer::Clock::now());
            // No result means another round, such as a redirect. The handle had to be removed
            // first, since libcurl refuses one that is already added.
            if (!result && curl_multi_add_handle(_multi, easy) != CURLM_OK)
                result = Failed("libcurl refused the redirect");
            if (result) {
                _out.push_back({transfer->Id(), std::move(*result)});
                _transfers.erase(transfer->Id().value);
            }
        }
    }

    void Publish() {
        if (_out.empty()) return;
        {
            std::lock_guard lock(_queue.mutex);
            for (HttpFinished& f : _out) _queue.finished.push_back(std::move(f));
        }
        // The entries were moved from, so they must not be published again.
        _out.clear();
        _queue.finishedReady.notify_all();
    }

    static HttpResult Failed(const char* error) {
        HttpResult result;
        result.networkError = true;
        result.error = error;
        return result;
    }

    NetworkQueue& _queue;
    CURLM* _multi;
    std::map<uint64_t, std::unique_ptr<Transfer>> _transfers;
    std::vector<HttpFinished> _out;
};

}  // namespace

void RunNetworkLoop(NetworkQueue& queue) {
    NetworkLoop loop(queue);
    loop.Run();
}

}  // namespace engine::detail
