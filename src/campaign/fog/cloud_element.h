#pragma once

#include "framework/pools/element_pool.h"

// The puff that shrinks away where a cell of fog was.
class CloudElement : public Pelmo::Pool::ElementBase {
 public:
  // `data` holds the position, a Vec3.
  void Execute(const Action& action, const std::vector<std::any>& data) override;
  void Animate(Vec3 position, const Action& callback);

 private:
  void OnCreate() override { originScale = Owner().localScale; }

  Vec3 originScale{};
};

class CloudPool : public Pelmo::Pool::ElementPoolBase {};

class CloudReturnToPool : public Pelmo::Pool::ReturnToPool {};
