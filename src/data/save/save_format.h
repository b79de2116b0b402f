#pragma once

#include <stdexcept>
#include <string>

// A record's data as a JSON document. save_format.cpp lists the members of each, once for both ways.
namespace SaveFormat {

class DamagedDocument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
std::string Write(const T& data);

// A member that is absent or null keeps the value it has in a new T, an unknown one is ignored, and a
// count or level outside its range is brought inside. Anything else that does not fit throws DamagedDocument,
// and so does a document that holds none of T's members.
template <class T>
T Read(const std::string& text);

}  // namespace SaveFormat
