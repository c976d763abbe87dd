// How a file handler names and protects its file, and the builder that its owner fills in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "player/api/ICryptographer.h"

namespace yumbo {

// Rewrites a document that has been read, before it becomes a record.
using JsonRewrite = std::function<void(Json&)>;

struct FileOptions {
    std::string FileName;  // before hashing
    std::string Path;      // the whole path; empty for `FileName` in the data folder
    bool HashFileName = false;
    bool Append = false;
    std::vector<JsonRewrite> JsonConverters;
    std::shared_ptr<const ICryptographer> Cryptographer;  // null for plain text
};

class FileOptionsBuilder {
public:
    FileOptionsBuilder& FileName(std::string name);
    FileOptionsBuilder& Path(std::string path);
    FileOptionsBuilder& AddCustomJsonSerializers(std::vector<JsonRewrite> converters);
    // Without an argument: the registered, device-keyed cipher, or a default one when none is registered.
    FileOptionsBuilder& UseSecurity(std::shared_ptr<const ICryptographer> cryptographer = nullptr);
    FileOptionsBuilder& HashFileName();
    FileOptionsBuilder& Append();

    FileOptions Options;
};

using FileSetup = std::function<void(FileOptionsBuilder&)>;

// The set-up of nearly every save file: enciphered for this device, under its hashed name.
FileSetup SecuredFile(std::string name);

}  // namespace yumbo
