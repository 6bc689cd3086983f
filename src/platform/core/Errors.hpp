#pragma once
#include <stdexcept>
#include <string>

namespace platform {

/// Raised when a behaviour uses a reference whose target was never set or has been destroyed.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raised when a configured list is read past its end.
class IndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// Raised by the content loader; the message names the file, the object and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raised when an object would be made while the engine already holds its most live objects;
/// the engine logs that once, so the hooks it stops are not reported one by one.
class ObjectLimitError : public ContentError {
public:
    using ContentError::ContentError;
};

}  // namespace platform
