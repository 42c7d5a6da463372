#pragma once
// The transcript of a robot run: UTF-8 text, one block per event, written as
// the events happen (and streamed, so a crash keeps what came before).

#include <ostream>
#include <string>
#include <string_view>

namespace pawlodge::robot {

// A Windows-1252 text in double quotes, escaped as in scripts: \n \r \t \\ \"
// and \xHH for the other control bytes.
std::string Quote(std::string_view cp1252);

class Transcript {
  public:
    explicit Transcript(std::ostream* stream) : stream_(stream) {}

    // One line, without its line end.
    void Write(std::string_view line);
    // After a failure or once the script is done nothing more is written.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }
    const std::string& Text() const { return text_; }

  private:
    std::ostream* stream_;
    std::string text_;
    bool stopped_ = false;
};

}  // namespace pawlodge::robot
