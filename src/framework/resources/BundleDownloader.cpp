/*
 * Runs a batch of downloads with a limit on how many are under way together. BatchDownload sends
 * requests until the limit is reached, waits frame by frame until one is done, moves the finished
 * ones to a member list and fills the free places. Progress is computed from the running and the
 * finished lists together.
 */
#include "framework/resources/BundleDownloader.h"

#include <algorithm>

#include "engine/core/Wait.h"
#include "framework/resources/FBundlesManagement.h"

namespace yumbo {
namespace {

bool IsDone(const BundleDownloader::Download& download) { return download.request->IsDone(); }

}  // namespace

Task<> BundleDownloader::BatchDownload(Downloads requests, unsigned maxParallelDownloadCount,
                                       Callback<float> onProgress) {
    Log::Info("{} Starting Batch Download. Downloads Count = {}, Max Parallel Download Count = {}",
              FBundlesManagement::LOG_TAG, requests.size(), maxParallelDownloadCount);
    // Progress adds up this list, so entries of an earlier batch would inflate the new one.
    _finishedDownloadRequests.clear();
    // With a limit of 0 nothing would be sent, and the wait below would never end, since no
    // operation in an empty list is done.
    const size_t limit = std::max(maxParallelDownloadCount, 1u);

    Downloads running;
    for (auto next = requests.begin(); next != requests.end() || !running.empty();) {
        for (; next != requests.end() && running.size() < limit; ++next) {
            next->request->Send();
            running.push_back(*next);
        }
        while (!IsAnyOperationDone(running)) {
            onProgress(CalculateBatchDownloadProgress(running, requests.size()));
            co_await NextFrame();
        }
        CollectFinished(running);
    }
    onProgress(CalculateBatchDownloadProgress(running, requests.size()));
}

// Requests not yet sent count as 0: of four, one finished at 1 and one running at 0.5 give 1.5 / 4
// = 0.375.
float BundleDownloader::CalculateBatchDownloadProgress(const Downloads& running, size_t total) const {
    if (total == 0) return 1;
    float sum = 0;
    for (const Downloads* downloads : {&running, &_finishedDownloadRequests}) {
        for (const Download& download : *downloads) sum += download.request->DownloadProgress();
    }
    return sum / static_cast<float>(total);
}

bool BundleDownloader::IsAnyOperationDone(const Downloads& downloads) { return std::ranges::any_of(downloads, IsDone); }

bool BundleDownloader::IsDownloadOperationsDone(const Downloads& downloads) {
    return std::ranges::all_of(downloads, IsDone);
}

void BundleDownloader::CollectFinished(Downloads& running) {
    for (auto download = running.end(); download != running.begin();) {
        if (!IsDone(*--download)) continue;
        Log::Info("{} Bundle(<b>{}</b>) is downloaded.", FBundlesManagement::LOG_TAG, download->bundleName);
        _finishedDownloadRequests.push_back(std::move(*download));
        // erase gives the position after the removed entry, so the next decrement lands on the
        // entry before it and none is skipped.
        download = running.erase(download);
    }
}

}  // namespace yumbo
