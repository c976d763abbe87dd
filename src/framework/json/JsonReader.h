#pragma once

#include "framework/json/JsonValue.h"

namespace yumbo {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Double,
    String,
    Boolean,
    Null,
};

// Walks through a JSON text one token at a time.
class JsonReader {
public:
    virtual ~JsonReader() = default;

    // False at the end of the text, or where it stops being JSON.
    virtual bool Read() = 0;
    virtual JsonToken Token() const = 0;
    // The property name or the scalar.
    virtual const JsonValue& Value() const = 0;
};

}  // namespace yumbo
