// The set-up of a record database. The name, the path and the hashing count only before a handler is chosen; the
// database chooses the default one when the set-up has not.
#pragma once

#include "player/storage/Cryptographer.h"
#include "player/storage/FileHandler.h"

namespace yumbo {

template <class T>
struct LocalDBOptions {
    std::unique_ptr<IFileHandler<std::vector<T>>> FileHandler;
};

template <class T>
class LocalDBBuilder {
public:
    LocalDBBuilder& DBName(std::string name) {
        _wanted.FileName = std::move(name);
        return *this;
    }

    LocalDBBuilder& Path(std::string path) {
        _wanted.Path = std::move(path);
        return *this;
    }

    LocalDBBuilder& HashFileName() {
        _wanted.HashFileName = true;
        return *this;
    }

    // Without an argument: a default cipher, which unlike the registered one does not tie the file to the device.
    LocalDBBuilder& UseSecurity(std::shared_ptr<const ICryptographer> cryptographer = nullptr) {
        _wanted.Cryptographer = cryptographer ? std::move(cryptographer) : std::make_shared<Cryptographer>();
        if (Options.FileHandler) Options.FileHandler->Options().Cryptographer = _wanted.Cryptographer;
        return *this;
    }

    LocalDBBuilder& AddCustomJsonSerializer(std::vector<JsonRewrite> converters) {
        _wanted.JsonConverters = std::move(converters);
        if (Options.FileHandler) Options.FileHandler->Options().JsonConverters = _wanted.JsonConverters;
        return *this;
    }

    LocalDBBuilder& UseDefaultFileHandler() {
        Options.FileHandler =
            std::make_unique<FileHandler<std::vector<T>>>([&](FileOptionsBuilder& file) { file.Options = _wanted; });
        return *this;
    }

    // The handler stays with the file that it was built for.
    LocalDBBuilder& UseCustomFileHandler(std::unique_ptr<IFileHandler<std::vector<T>>> handler) {
        FileOptions& options = handler->Options();
        if (!_wanted.FileName.empty()) options.FileName = _wanted.FileName;
        if (!_wanted.Path.empty()) options.Path = _wanted.Path;
        if (_wanted.Cryptographer) options.Cryptographer = _wanted.Cryptographer;
        if (!_wanted.JsonConverters.empty()) options.JsonConverters = _wanted.JsonConverters;
        options.HashFileName = _wanted.HashFileName;
        Options.FileHandler = std::move(handler);
        return *this;
    }

    LocalDBOptions<T> Options;

private:
    FileOptions _wanted;
};

}  // namespace yumbo
