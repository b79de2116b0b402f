#include "engine/navigation/crowd.h"

#include <DetourCommon.h>

#include <bit>

#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

// Sizes the cells in which Detour looks for neighbours.
constexpr float kUsualRadius = 0.2f;
// How far beyond touching an agent of its own size one starts to take notice.
constexpr float kLookout = 0.35f;
constexpr float kOnGround = 0.01f;
// Seconds.
constexpr float kPatience = 1;

}  // namespace

Crowd& Crowd::Get() { return PerRun<Crowd>(); }

void Crowd::SetGround(const NavGround& ground) {
  ground_ = &ground;
  bare_ = WalkGrid::Of(ground);
  shapes_.reset();
}

void Crowd::RemoveGround(const NavGround& ground) {
  if (ground_ != &ground) return;
  ground_ = nullptr;
  bare_ = {};
  shapes_.reset();
}

void Crowd::Join(NavAgent& agent) {
  agents_.Join(agent, agent.seat_);
  ++agentCount_;
}

void Crowd::Leave(NavAgent& agent) {
  agent.seat_.Leave();
  --agentCount_;
  if (agent.slot_ >= 0) detour_.removeAgent(std::exchange(agent.slot_, -1));
}

void Crowd::Step() {
  const float seconds = Time::Delta();
  if (agentCount_ == 0 || seconds <= 0) return;
  RefreshMesh();
  if (!mesh_) return;
  if (agentCount_ > walkers_.size()) ResetSlots();

  steered_.clear();
  agents_.ForEach([&](NavAgent& agent) {
    if (Prepare(agent, seconds)) steered_.push_back(&agent);
  });
  if (steered_.empty()) return;
  detour_.update(seconds, nullptr);
  for (NavAgent* agent : steered_) Follow(*agent, seconds);
}

std::vector<Vec2> Crowd::CornersOf(const NavAgent& agent) {
  if (!agent.destination_) return {};
  if (agent.slot_ < 0 || agent.needsPlan_) return {*agent.destination_};
  const dtPathCorridor& corridor = BodyOf(agent).corridor;
  std::vector<Vec2> corners =
      mesh_->Corners(corridor.getPos(), corridor.getTarget(), std::span(corridor.getPath(), corridor.getPathCount()));
  const Vec2 goal = walkers_[agent.slot_].goal;
  if (corners.empty() || corners.back() != goal) corners.push_back(goal);
  return corners;
}

void Crowd::RefreshMesh() {
  std::vector<Shape> shapes;
  obstacles.ForEach([&](const NavObstacle& obstacle) { shapes.push_back(obstacle.WorldShape()); });
  if (shapes == shapes_) return;
  WalkGrid grid = bare_;
  for (const Shape& shape : shapes) grid.Cut(shape);
  shapes_ = std::move(shapes);
  if (grid == cut_) return;
  cut_ = std::move(grid);
  mesh_ = NavMesh::Build(cut_);
  ResetSlots();
}

void Crowd::ResetSlots() {
  agents_.ForEach([&](NavAgent& agent) {
    agent.slot_ = -1;
    if (!mesh_) agent.velocity_ = {};
  });
  if (!mesh_) return;
  walkers_.resize(std::bit_ceil(agentCount_));
  if (!detour_.init(static_cast<int>(walkers_.size()), kUsualRadius, &mesh_->Detour())) throw std::bad_alloc();
  // Eleven sampled velocities an agent, where the default takes some seventy.
  dtObstacleAvoidanceParams sampling = *detour_.getObstacleAvoidanceParams(0);
  sampling.adaptiveDivs = 5;
  sampling.adaptiveRings = 2;
  sampling.adaptiveDepth = 1;
  detour_.setObstacleAvoidanceParams(0, &sampling);
}

bool Crowd::Prepare(NavAgent& agent, float seconds) {
  const Vec2 position = agent.Position();
  if (agent.slot_ < 0 || position != walkers_[agent.slot_].position) Place(agent, position);
  Walker& walker = walkers_[agent.slot_];
  dtCrowdAgent& body = BodyOf(agent);
  walker.priority = agent.priority;
  body.params.radius = agent.radius;

  if (agent.destination_ && walker.isOffGround) {
    const Vec2 way = mesh_->ToWorld(body.npos) - position;
    const float distance = glm::length(way), stride = agent.speed * seconds;
    walker.isOffGround = distance > stride;
    agent.velocity_ = way / distance * agent.speed;
    MoveObject(agent, position + way * std::min(1.f, stride / distance));
  } else if (agent.destination_) {
    if (agent.needsPlan_) Plan(agent);
    Tune(agent, seconds);
    return true;
  }

  // Detour neither steers nor pushes an agent in this state, but the others still go round it.
  body.state = DT_CROWDAGENT_STATE_INVALID;
  body.nneis = 0;
  dtVset(body.vel, 0, 0, 0);
  dtVset(body.dvel, 0, 0, 0);
  walker.heldUpFor = walker.squeezesFor = 0;
  return false;
}

void Crowd::Place(NavAgent& agent, Vec2 position) {
  const NavMesh::Spot spot = mesh_->Nearest(position);
  if (agent.slot_ < 0) {
    const dtCrowdAgentParams params{.height = 1};
    agent.slot_ = detour_.addAgent(&spot.point.x, &params);
  }
  dtCrowdAgent& body = BodyOf(agent);
  body.corridor.reset(spot.polygon, &spot.point.x);
  body.boundary.reset();
  dtVcopy(body.npos, &spot.point.x);
  walkers_[agent.slot_] = {.position = position,
                           .isOffGround = glm::distance(position, mesh_->ToWorld(body.npos)) > kOnGround};
  agent.needsPlan_ = true;
}

// Detour's own requests wait in a queue that serves a few a frame, and start with a search even in the open.
void Crowd::Plan(NavAgent& agent) {
  dtCrowdAgent& body = BodyOf(agent);
  const NavMesh::Spot from{body.corridor.getFirstPoly(), {body.npos[0], body.npos[1], body.npos[2]}};
  const NavMesh::Path path = mesh_->FindPath(from, *agent.destination_);
  body.corridor.setCorridor(&path.goal.point.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
  body.targetState = DT_CROWDAGENT_TARGET_VALID;
  body.targetRef = path.goal.polygon;
  dtVcopy(body.targetPos, &path.goal.point.x);

  Walker& walker = walkers_[agent.slot_];
  walker.goal = mesh_->ToWorld(body.targetPos);
  walker.isStraight = path.isStraight;
  agent.needsPlan_ = false;
}

void Crowd::Tune(const NavAgent& agent, float seconds) {
  Walker& walker = walkers_[agent.slot_];
  dtCrowdAgent& body = BodyOf(agent);
  body.state = DT_CROWDAGENT_STATE_WALKING;
  dtVset(body.vel, agent.velocity_.x, 0, agent.velocity_.y);

  // Last frame's neighbours are good enough to decide by.
  walker.givesWay = agent.avoidance && walker.squeezesFor <= 0 &&
                    (body.nneis == 0 || std::ranges::any_of(std::span(body.neis, body.nneis), [&](const auto& other) {
                       return walkers_[other.idx].priority <= agent.priority;
                     }));

  const float distance = glm::distance(walker.position, walker.goal);
  dtCrowdAgentParams& params = body.params;
  params.maxAcceleration = agent.acceleration;
  // Slow enough to brake in time, and not to step over the goal in a long frame.
  params.maxSpeed =
      std::max(0.f, std::min({agent.speed, std::sqrt(agent.acceleration * distance), distance / seconds}));
  params.collisionQueryRange = 2 * agent.radius + kLookout;
  params.pathOptimizationRange = 6;
  params.updateFlags = walker.isStraight ? 0 : DT_CROWD_OPTIMIZE_VIS;
  // Avoidance shies from walls, and from the very foe at the goal: it is only for getting past others.
  if (walker.givesWay && body.nneis > 0 && distance > params.collisionQueryRange) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  }
}

void Crowd::Follow(NavAgent& agent, float seconds) {
  Walker& walker = walkers_[agent.slot_];
  dtCrowdAgent& body = BodyOf(agent);
  agent.velocity_ = {body.vel[0], body.vel[2]};
  if (!walker.givesWay) {
    // Detour pushes apart whatever overlaps; this takes the push back.
    const Vec3 unpushed = mesh_->ToMesh(walker.position + agent.velocity_ * seconds);
    auto& query = const_cast<dtNavMeshQuery&>(*detour_.getNavMeshQuery());
    body.corridor.movePosition(&unpushed.x, &query, detour_.getFilter(0));
    dtVcopy(body.npos, body.corridor.getPos());
  }
  const Vec2 position = mesh_->ToWorld(body.npos);

  // Those who stand never make room, so a rank of archers would wall in everyone behind it.
  const Vec2 corner = body.ncorners > 0 ? mesh_->ToWorld(body.cornerVerts) : walker.goal;
  const float progress = glm::distance(walker.position, corner) - glm::distance(position, corner);
  const bool isHeldUp = body.nneis > 0 && progress < agent.speed * seconds / 4;
  walker.heldUpFor = std::max(0.f, walker.heldUpFor + (isHeldUp ? seconds : -seconds));
  walker.squeezesFor -= seconds;
  if (walker.heldUpFor > kPatience && agent.speed > 0) {
    walker.heldUpFor = 0;
    walker.squeezesFor = (4 * agent.radius + kLookout) / agent.speed;
  }

  MoveObject(agent, position);
  if (agent.IsAt(walker.goal, position)) agent.Stop();
}

void Crowd::MoveObject(NavAgent& agent, Vec2 position) {
  agent.Owner().SetPosition({position, agent.Position().z});
  walkers_[agent.slot_].position = agent.Position();
}
