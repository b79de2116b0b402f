#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A web server on this machine that gives every request the same reply.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Until the first call it takes requests and never answers them.
  void Reply(const std::string& body, int status = 200);
  // The first line of each request so far.
  std::vector<std::string> Requests();

 private:
  void Serve();

  int listener_;
  int port_ = 0;
  std::mutex lock_;
  std::string reply_;
  std::vector<std::string> requests_;
  std::thread thread_;
};
