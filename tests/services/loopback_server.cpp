/*
 * Serves one connection at a time on its own thread until the destructor ends the accept loop. The
 * lock guards the reply and the list of requests, which the tests use from their own thread.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port is left at zero, so the system picks a free one and getsockname reads it back.
  if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size)) {
    throw std::runtime_error("Cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // The shutdown makes the blocked accept fail, which ends the loop; joining first would wait
  // forever.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

void LoopbackServer::Reply(const std::string& body, int status) {
  const std::scoped_lock lock(lock_);
  reply_ = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

std::vector<std::string> LoopbackServer::Requests() {
  const std::scoped_lock lock(lock_);
  return requests_;
}

void LoopbackServer::Serve() {
  std::vector<int> clients;
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
    // Clients stay open to the end, so one that gets an empty reply waits instead of seeing a
    // closed connection.
    clients.push_back(client);
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
    std::unique_lock lock(lock_);
    requests_.push_back(request.substr(0, request.find('\r')));
    const std::string reply = reply_;
    lock.unlock();
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }
  for (const int client : clients) close(client);
}
