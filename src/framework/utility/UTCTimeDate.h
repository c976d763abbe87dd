#pragma once

#include "engine/core/Record.h"

namespace yumbo {

// A date that a settings asset gives field by field.
struct UTCTimeDate {
    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hours = 0;
    int _minuts = 0;
    int _seconds = 0;

    DateTime Date() const { return DateTime::From(_year, _month, _day, _hours, _minuts, _seconds); }
};
RECORD(UTCTimeDate, _year, _month, _day, _hours, _minuts, _seconds)

}  // namespace yumbo
