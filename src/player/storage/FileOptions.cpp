/*
 * Collects the options of a stored file through chained calls, each of which sets a field of its
 * own, so their order does not matter. StoredText runs the set-up function in its constructor, and
 * the cipher lookup inside UseSecurity happens then, not when SecuredFile is called.
 */
#include "player/storage/FileOptions.h"

#include "framework/locator/CServiceLocator.h"
#include "player/storage/Cryptographer.h"

namespace yumbo {
namespace {

// The registered cipher belongs to the application root, so a file's options can only refer to it.
class BorrowedCryptographer final : public ICryptographer {
public:
    explicit BorrowedCryptographer(Ref<ICryptographer> target) : _target(target) {}

    std::string Encrypt(std::string_view plainText) const override { return _target->Encrypt(plainText); }
    std::string Decrypt(std::string_view cipherText) const override { return _target->Decrypt(cipherText); }

private:
    Ref<ICryptographer> _target;
};

// The options hold a shared pointer, so the registered cipher is wrapped: releasing the pointer
// destroys the wrapper alone. The fallback cipher is owned by the pointer itself.
std::shared_ptr<const ICryptographer> RegisteredOrDefault() {
    if (const auto registered = CServiceLocator::Resolve<ICryptographer>())
        return std::make_shared<BorrowedCryptographer>(registered);
    return std::make_shared<Cryptographer>();
}

}  // namespace

FileOptionsBuilder& FileOptionsBuilder::FileName(std::string name) {
    Options.FileName = std::move(name);
    return *this;
}

FileOptionsBuilder& FileOptionsBuilder::Path(std::string path) {
    Options.Path = std::move(path);
    return *this;
}

// Replaces any earlier list. StoredText applies the converters in list order, each to the result
// of the one before.
FileOptionsBuilder& FileOptionsBuilder::AddCustomJsonSerializers(std::vector<JsonRewrite> converters) {
    Options.JsonConverters = std::move(converters);
    return *this;
}

FileOptionsBuilder& FileOptionsBuilder::UseSecurity(std::shared_ptr<const ICryptographer> cryptographer) {
    Options.Cryptographer = cryptographer ? std::move(cryptographer) : RegisteredOrDefault();
    return *this;
}

// With an explicit path, only the reported name is hashed and the location stays as given.
FileOptionsBuilder& FileOptionsBuilder::HashFileName() {
    Options.HashFileName = true;
    return *this;
}

FileOptionsBuilder& FileOptionsBuilder::Append() {
    Options.Append = true;
    return *this;
}

FileSetup SecuredFile(std::string name) {
    return
        [name = std::move(name)](FileOptionsBuilder& builder) { builder.FileName(name).UseSecurity().HashFileName(); };
}

}  // namespace yumbo
