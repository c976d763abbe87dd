#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace yumbo {

// A prepared download of one bundle.
class IBundleRequest {
public:
    virtual ~IBundleRequest() = default;

    virtual void Send() = 0;
    virtual bool IsDone() const = 0;
    // From 0 to 1.
    virtual float DownloadProgress() const = 0;
};

// Downloads a batch of bundles, a few at a time.
class BundleDownloader : public Object {
public:
    struct Download {
        std::string bundleName;
        std::shared_ptr<IBundleRequest> request;
    };
    using Downloads = std::vector<Download>;

    // Reports the progress of the whole batch, from 0 to 1, in every frame that it waits and once more at the end.
    Task<> BatchDownload(Downloads requests, unsigned maxParallelDownloadCount, Callback<float> onProgress);

    // Of the latest batch.
    const Downloads& FinishedDownloadRequests() const { return _finishedDownloadRequests; }

    // An empty batch is complete.
    float CalculateBatchDownloadProgress(const Downloads& running, size_t total) const;
    static bool IsAnyOperationDone(const Downloads& downloads);
    static bool IsDownloadOperationsDone(const Downloads& downloads);

private:
    void CollectFinished(Downloads& running);

    Downloads _finishedDownloadRequests;
};

}  // namespace yumbo
