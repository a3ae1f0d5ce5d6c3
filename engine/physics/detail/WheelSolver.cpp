#include "engine/physics/detail/WheelSolver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {
namespace {

// Slip is measured against at least this ground speed, so that it stays finite at a standstill.
constexpr float kSlipReferenceSpeed = 0.1f;
// Below this (m/s) a wheel without motor torque on still ground stops exactly.
constexpr float kRestSpeed = 1e-3f;
constexpr int kMaxSubsteps = 1000;
// Substeps per relaxation time of the stiffest tyre row (see WheelSolver::Step).
constexpr float kSubstepsPerRelaxation = 4.0f;

// WheelFrictionCurve::Evaluate with the divisions done once per step (the substep loop is hot).
struct Curve {
    Curve() = default;
    explicit Curve(const WheelFrictionCurve& curve)
        : extremum(curve.extremumSlip > 1e-6f ? curve.extremumSlip : 1e-6f),
          extremumValue(curve.extremumValue),
          asymptote(curve.asymptoteSlip),
          asymptoteValue(curve.asymptoteValue),
          invExtremum(1.0f / extremum),
          invSpan(asymptote - extremum > 1e-6f ? 1.0f / (asymptote - extremum) : 0.0f),
          rise(2.0f * extremumValue * invExtremum) {}

    // The value at |slip| and the stiffness the implicit step takes it with: the slope on the
    // rising part (exact there, and zero at the peak), the secant value / |slip| beyond it. The
    // secant is never negative, so a saturated force cannot throw its slip past zero.
    void Evaluate(float slip, float& value, float& stiffness) const {
        if (slip < extremum) {
            const float u = slip * invExtremum;
            value = extremumValue * u * (2.0f - u);
            stiffness = 2.0f * extremumValue * (1.0f - u) * invExtremum;
        } else if (invSpan > 0.0f && slip < asymptote) {
            const float u = (slip - extremum) * invSpan;
            const float drop = asymptoteValue - extremumValue;
            value = extremumValue + drop * u * u * (3.0f - 2.0f * u);
            stiffness = value / slip;
        } else {
            value = asymptoteValue;
            stiffness = value / slip;
        }
    }

    float extremum = 1.0f;
    float extremumValue = 0.0f;
    float asymptote = 1.0f;
    float asymptoteValue = 0.0f;
    float invExtremum = 1.0f;
    float invSpan = 0.0f;
    float rise = 0.0f;  // the slope (and secant) at zero slip
};

// One wheel in this step, between the passes.
struct Contact {
    WheelCollider* wheel = nullptr;
    bool grounded = false;
    float radius = 0.0f;
    float travel = 0.0f;
    float inertia = 0.0f;
    float extension = 0.0f;
    float stretch = 0.0f;  // compression beyond the target position
    float drop = 0.0f;     // the stretch at full extension (the wheel leaves the ground)
    float load = 0.0f;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
    btVector3 axis{0, 1, 0};
    btVector3 lever{0, 0, 0};     // contact point from the centre of mass
    btVector3 velocity{0, 0, 0};  // of the contact relative to the ground
    btVector3 forward{0, 0, 1};
    btVector3 sideways{1, 0, 0};
    const ColliderRecord* ground = nullptr;

    // The tyre.
    float motor = 0.0f;
    float brake = 0.0f;
    float damping = 0.0f;
    float forwardStiffness = 0.0f;
    float sidewaysStiffness = 0.0f;
    float invReference = 1.0f;  // 1 / slip reference speed
    float reference = 1.0f;
    float startForwardSpeed = 0.0f;
    float spin = 0.0f;
    float invInertia = 1.0f;
    float spring = 0.0f;       // suspension stiffness
    float springGain = 0.0f;   // spring * h + damper
    float springScale = 1.0f;  // 1 / (1 + springGain * h * own response)
    Curve forwardCurve;
    Curve sidewaysCurve;
};

// The grounded wheels of one body, integrated together over the step in equal substeps.
//
// Each wheel has three rows: the suspension force along its up axis, the tyre force along its
// rolling direction and the tyre force across it. The state is the speed of every contact along
// each row's direction (u), each suspension's stretch and each wheel's spin. The forces (F) move
// u through the body's exact response W (how a unit force on one row accelerates the contact of
// another, from mass and inertia), on top of the constant push of gravity and game forces.
// Every substep visits the rows in turn (Gauss-Seidel, as a constraint solver does): a row's new
// force follows its own law (spring and damper; friction curve against slip, with the wheel's
// spin for the rolling row), taken implicitly against the row's own response W[k][k] and with
// every other row's latest force; past a friction curve's peak the implicit part uses its secant
// (force per slip), so that a saturated force cannot throw its slip past zero. That is stable at
// any substep length and spring stiffness, and unbiased: in a steady state each force is exactly
// its law's value (a wheel at rest carries spring * stretch). The suspension never pulls.
struct Rows {
    std::vector<float> response;  // W, row-major (symmetric)
    std::vector<float> push;
    std::vector<float> speeds;
    std::vector<float> forces;  // the latest force of each row
    std::vector<float> accel;   // push + W * forces
    std::vector<float> mean;
};

void IntegrateWheels(std::vector<Contact*>& wheels, Rows& rows, float step, int substeps) {
    const std::size_t count = rows.speeds.size();
    const float h = step / static_cast<float>(substeps);
    for (std::size_t k = 0; k < count; ++k) {
        float sum = rows.push[k];
        const float* row = &rows.response[k * count];
        for (std::size_t j = 0; j < count; ++j) {
            sum += row[j] * rows.forces[j];
        }
        rows.accel[k] = sum;
    }
    // A row's force changed: every contact's acceleration follows (W is symmetric, so the
    // column is the row).
    const auto set = [&](std::size_t k, float force) {
        const float change = force - rows.forces[k];
        if (change != 0.0f) {
            const float* column = &rows.response[k * count];
            for (std::size_t j = 0; j < count; ++j) {
                rows.accel[j] += column[j] * change;
            }
            rows.forces[k] = force;
        }
    };
    rows.mean.assign(count, 0.0f);
    for (int s = 0; s < substeps; ++s) {
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            Contact& wheel = *wheels[i];
            const std::size_t up = 3 * i;
            const std::size_t along = up + 1;
            const std::size_t across = up + 2;

            // Suspension: spring * (stretch - h * u') - damper * u', never pulling, nothing once
            // the wheel has dropped past full extension.
            float load = 0.0f;
            if (wheel.stretch > wheel.drop) {
                const float mobility = rows.response[up * count + up];
                load = (wheel.spring * wheel.stretch -
                        wheel.springGain *
                            (rows.speeds[up] + h * (rows.accel[up] - mobility * rows.forces[up]))) *
                       wheel.springScale;
                load = std::max(0.0f, load);
            }
            set(up, load);
            const float forwardLoad = load * wheel.forwardStiffness;
            const float sidewaysLoad = load * wheel.sidewaysStiffness;

            // Along the wheel: slip speed is spin * r - forward speed, positive when driving.
            const float r = wheel.radius;
            const float invI = wheel.invInertia;
            const float mobility = rows.response[along * count + along];
            const float slipSpeed = wheel.spin * r - rows.speeds[along];
            float value;
            float secant;
            wheel.forwardCurve.Evaluate(std::fabs(slipSpeed) * wheel.invReference, value, secant);
            const float force = std::copysign(forwardLoad * value, slipSpeed);
            const float stiffness = std::max(0.0f, forwardLoad * secant * wheel.invReference);
            const float before = rows.forces[along];
            float applied;
            if (wheel.spin == 0.0f && wheel.brake > 0.0f) {
                // Held by the brake: only the contact moves.
                applied = (force + stiffness * h * (mobility * before - rows.accel[along])) /
                          (1.0f + stiffness * h * mobility);
                const float torque = wheel.motor - applied * r;
                if (std::fabs(torque) > wheel.brake) {
                    wheel.spin += h * (torque - std::copysign(wheel.brake, torque)) * invI;
                }
            } else {
                // The brake's torque while the wheel turns is part of what drives the slip.
                const float brakeTorque =
                    wheel.spin != 0.0f ? std::copysign(wheel.brake, wheel.spin) : 0.0f;
                const float drive =
                    (wheel.motor - wheel.damping * wheel.spin - brakeTorque) * r * invI -
                    rows.accel[along];
                applied = (force + stiffness * h * (drive + mobility * before)) /
                          (1.0f + stiffness * h * (r * r * invI + mobility));
                wheel.spin += h * (wheel.motor - wheel.damping * wheel.spin - applied * r) * invI;
                if (wheel.brake > 0.0f) {
                    const float stop = wheel.brake * h * invI;
                    wheel.spin = std::fabs(wheel.spin) <= stop
                                     ? 0.0f
                                     : wheel.spin - std::copysign(stop, wheel.spin);
                }
            }
            set(along, applied);

            // Across the wheel: the force opposes the sideways speed.
            const float side = rows.speeds[across];
            wheel.sidewaysCurve.Evaluate(std::fabs(side) * wheel.invReference, value, secant);
            const float grip = -std::copysign(sidewaysLoad * value, side);
            const float sideStiffness = std::max(0.0f, sidewaysLoad * secant * wheel.invReference);
            const float sideMobility = rows.response[across * count + across];
            set(across, (grip - sideStiffness * h *
                                    (rows.accel[across] - sideMobility * rows.forces[across])) /
                            (1.0f + sideStiffness * h * sideMobility));
        }
        for (std::size_t k = 0; k < count; ++k) {
            rows.speeds[k] += h * rows.accel[k];
            rows.mean[k] += rows.forces[k];
        }
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->stretch -= h * rows.speeds[3 * i];
        }
    }
    const float invCount = 1.0f / static_cast<float>(substeps);
    for (float& value : rows.mean) {
        value *= invCount;
    }
}

// The wheel's world rotation and its centre at full compression. Most wheels hang straight under
// an unscaled root body: quaternion arithmetic then replaces the transform's matrices.
void WheelFrame(const WheelCollider& wheel, Quaternion& rotation, Vector3& top) {
    const Transform& transform = wheel.transform();
    const Transform* parent = transform.parent();
    if (parent && !parent->parent() && parent->localScale() == Vector3(1.0f) &&
        transform.localScale() == Vector3(1.0f)) {
        rotation = parent->localRotation() * transform.localRotation();
        top = parent->localPosition() +
              parent->localRotation() *
                  (transform.localPosition() + transform.localRotation() * wheel.center());
        return;
    }
    rotation = transform.rotation();
    top = transform.TransformPoint(wheel.center());
}

void AdvanceSpinAngle(float& angle, float spin, float step) {
    angle = std::fmod(angle + spin * step * Mathf::Rad2Deg, 360.0f);
}

}  // namespace

// Solves for the smallest set of wheel loads (least squares) that carries the body's weight
// without tipping it, in the body's horizontal plane. Wheels in a line (a bike) leave the
// sideways balance free: the small regularisation lets that equation go.
void WheelSolver::UpdateSprungMasses(BodyRecord& record, std::span<const Vector3> tops) {
    auto& wheels = record.wheels;
    const float mass = record.component->mass();
    if (wheels.empty()) {
        return;
    }
    if (wheels.size() == 1) {
        wheels.front()->state_.sprungMass = mass;
        return;
    }
    const Quaternion inverse = glm::inverse(record.component->transform().rotation());
    const Vector3 com = ToVec(record.body->getCenterOfMassPosition());
    thread_local std::vector<Vector3> rows;
    rows.clear();
    double g[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const Vector3 local = inverse * (tops[i] - com);
        const Vector3 row(1.0f, local.x, local.z);
        rows.push_back(row);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                g[a][b] += static_cast<double>(row[a]) * row[b];
            }
        }
    }
    const double epsilon = 1e-4 * (g[0][0] + g[1][1] + g[2][2]);
    for (int i = 0; i < 3; ++i) {
        g[i][i] += epsilon;
    }
    // g y = (mass, 0, 0) by Cramer's rule: only the first column of the inverse is needed.
    const double det = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) -
                       g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
                       g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
    if (std::fabs(det) < 1e-12) {
        for (WheelCollider* wheel : wheels) {
            wheel->state_.sprungMass = mass / static_cast<float>(wheels.size());
        }
        return;
    }
    const double y0 = mass * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) / det;
    const double y1 = -mass * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) / det;
    const double y2 = mass * (g[1][0] * g[2][1] - g[1][1] * g[2][0]) / det;
    double total = 0.0;
    thread_local std::vector<double> shares;
    shares.assign(wheels.size(), 0.0);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        shares[i] = std::max(0.0, y0 * rows[i].x + y1 * rows[i].y + y2 * rows[i].z);
        total += shares[i];
    }
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->state_.sprungMass = total > 0.0 ? static_cast<float>(shares[i] * mass / total)
                                                   : mass / static_cast<float>(wheels.size());
    }
}

void WheelSolver::Step(World& world, BodyRecord& record, float deltaTime) {
    if (!record.inWorld) {
        return;
    }
    btRigidBody& body = *record.body;
    const Rigidbody::Settings& settings = record.component->settings_;
    const bool kinematic = settings.isKinematic;
    bool changed = false;
    bool driving = false;
    for (WheelCollider* wheel : record.wheels) {
        auto& state = wheel->state_;
        changed = changed || wheel->motorTorque_ != state.lastMotorTorque ||
                  wheel->brakeTorque_ != state.lastBrakeTorque ||
                  wheel->steerAngle_ != state.lastSteerAngle;
        driving = driving || wheel->motorTorque_ != 0.0f;
        state.lastMotorTorque = wheel->motorTorque_;
        state.lastBrakeTorque = wheel->brakeTorque_;
        state.lastSteerAngle = wheel->steerAngle_;
    }
    if (!kinematic && !body.isActive()) {
        if (!changed && !driving) {
            return;  // asleep: wheels keep their last contact, spin stays 0
        }
        body.activate(true);
    }
    thread_local std::vector<Quaternion> rotations;
    thread_local std::vector<Vector3> tops;
    rotations.resize(record.wheels.size());
    tops.resize(record.wheels.size());
    for (std::size_t i = 0; i < record.wheels.size(); ++i) {
        WheelFrame(*record.wheels[i], rotations[i], tops[i]);
    }
    UpdateSprungMasses(record, tops);

    const btVector3 com = body.getCenterOfMassPosition();
    const btVector3 velocity = body.getLinearVelocity();
    const btVector3 angular = body.getAngularVelocity();
    const float speed = velocity.length();
    const int allowedSubsteps =
        std::clamp(speed < record.substepThreshold ? record.substepsBelow : record.substepsAbove, 1,
                   kMaxSubsteps);
    const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
    const float invMass = body.getInvMass();
    btVector3 accel = settings.useGravity ? world.gravity() : btVector3(0, 0, 0);
    btVector3 angularAccel(0, 0, 0);
    if (!kinematic) {
        accel += record.pendingForce * invMass;
        angularAccel = invInertia * body.getTotalTorque();
    }

    // Pass 1: where each wheel meets the ground.
    thread_local std::vector<Contact> contacts;
    contacts.clear();
    for (std::size_t index = 0; index < record.wheels.size(); ++index) {
        WheelCollider* wheel = record.wheels[index];
        Contact contact;
        contact.wheel = wheel;
        const Quaternion& rotation = rotations[index];
        const Vector3& top = tops[index];
        contact.radius = std::max(wheel->radius_, 1e-3f);
        contact.travel = std::max(wheel->suspensionDistance_, 0.0f);
        contact.inertia = std::max(0.5f * wheel->mass_ * contact.radius * contact.radius, 1e-4f);
        contact.axis = ToBt(rotation * Vec3::Up);
        contact.motor = wheel->motorTorque_;
        contact.brake = std::max(0.0f, wheel->brakeTorque_);
        contact.damping = std::max(0.0f, wheel->wheelDampingRate_);
        contact.spin = wheel->state_.spin;
        World::WheelRayHit hit;
        const btVector3 from = ToBt(top);
        const btVector3 to = from - contact.axis * (contact.travel + contact.radius);
        const std::uint32_t layers = world.LayerRow(wheel->gameObject().layer());
        contact.grounded = world.WheelRay(from, to, record, layers, hit);
        if (contact.grounded) {
            const float reach = hit.fraction * (contact.travel + contact.radius);
            contact.extension = std::clamp(reach - contact.radius, 0.0f, contact.travel);
            const JointSpring& spring = wheel->suspensionSpring_;
            contact.stretch =
                contact.travel - contact.extension - spring.targetPosition * contact.travel;
            contact.point = hit.point;
            contact.normal = hit.normal;
            contact.lever = hit.point - com;
            contact.velocity = velocity + angular.cross(contact.lever);
            contact.ground = hit.collider;
            const BodyRecord* ground = hit.collider->attached;
            if (ground && ground->inWorld) {
                contact.velocity -= ground->body->getVelocityInLocalPoint(
                    hit.point - ground->body->getCenterOfMassPosition());
            }
            contact.drop = -spring.targetPosition * contact.travel;
            const Quaternion steered = rotation * Quat::AngleAxis(wheel->steerAngle_, Vec3::Up);
            btVector3 forward = ToBt(steered * Vec3::Forward);
            forward -= contact.normal * forward.dot(contact.normal);
            if (forward.length2() < 1e-8f) {
                // The wheel faces straight into the ground: roll along its side axis's normal.
                forward = contact.normal.cross(ToBt(steered * Vec3::Right)).cross(contact.normal);
            }
            contact.forward = forward.normalized();
            contact.sideways = contact.normal.cross(contact.forward);
        }
        contacts.push_back(contact);
    }

    // Pass 2: suspensions and tyres of the grounded wheels, together.
    thread_local std::vector<Contact*> grounded;
    thread_local std::vector<btVector3> directions;  // up, forward and sideways of each wheel
    thread_local std::vector<btVector3> turns;       // inverse inertia times lever x direction
    thread_local Rows rows;
    grounded.clear();
    for (Contact& contact : contacts) {
        if (!contact.grounded) {
            continue;
        }
        const float forwardSpeed = contact.velocity.dot(contact.forward);
        contact.startForwardSpeed = forwardSpeed;
        contact.reference = std::max(std::fabs(forwardSpeed), kSlipReferenceSpeed);
        contact.invReference = 1.0f / contact.reference;
        const WheelCollider& wheel = *contact.wheel;
        contact.forwardStiffness = std::max(0.0f, wheel.forwardFriction().stiffness);
        contact.sidewaysStiffness = std::max(0.0f, wheel.sidewaysFriction().stiffness);
        contact.forwardCurve = Curve(wheel.forwardFriction());
        contact.sidewaysCurve = Curve(wheel.sidewaysFriction());
        contact.invInertia = 1.0f / contact.inertia;
        contact.spring = wheel.suspensionSpring().spring;
        grounded.push_back(&contact);
    }
    const std::size_t count = 3 * grounded.size();
    directions.resize(count);
    turns.resize(count);
    rows.speeds.resize(count);
    rows.forces.resize(count);
    rows.accel.assign(count, 0.0f);
    rows.push.assign(count, 0.0f);
    rows.response.assign(count * count, 0.0f);
    rows.mean.assign(count, 0.0f);
    const btVector3 linearFactor = body.getLinearFactor();
    const btVector3 angularFactor = body.getAngularFactor();
    for (std::size_t i = 0; i < grounded.size(); ++i) {
        const Contact& contact = *grounded[i];
        directions[3 * i] = contact.axis;
        directions[3 * i + 1] = contact.forward;
        directions[3 * i + 2] = contact.sideways;
        const WheelCollider::State& state = contact.wheel->state_;
        // The forces of the last step start the substeps (a steady state stays steady).
        rows.forces[3 * i] = state.grounded ? state.hit.force : 0.0f;
        rows.forces[3 * i + 1] = state.grounded ? state.forwardForce : 0.0f;
        rows.forces[3 * i + 2] = state.grounded ? state.sidewaysForce : 0.0f;
        for (std::size_t k = 3 * i; k < 3 * i + 3; ++k) {
            // Frozen rotation axes taken out on both sides keeps W symmetric.
            turns[k] =
                (invInertia * (contact.lever.cross(directions[k]) * angularFactor)) * angularFactor;
            rows.speeds[k] = contact.velocity.dot(directions[k]);
        }
    }
    if (kinematic) {
        // A kinematic body is moved, not pushed: its wheels just roll along, and the springs
        // report what they would carry.
        for (std::size_t i = 0; i < grounded.size(); ++i) {
            Contact& contact = *grounded[i];
            const JointSpring& spring = contact.wheel->suspensionSpring();
            rows.mean[3 * i] = std::max(
                0.0f, spring.spring * contact.stretch - spring.damper * rows.speeds[3 * i]);
            contact.spin = contact.startForwardSpeed / contact.radius;
        }
    } else if (count > 0) {
        for (std::size_t k = 0; k < count; ++k) {
            const Contact& at = *grounded[k / 3];
            const btVector3 arm = at.lever.cross(directions[k]) * angularFactor;
            rows.push[k] = (accel + angularAccel.cross(at.lever)).dot(directions[k]);
            for (std::size_t j = 0; j < count; ++j) {
                const float value =
                    invMass * (directions[k] * linearFactor).dot(directions[j]) + arm.dot(turns[j]);
                rows.response[k * count + j] = value;
            }
        }
        // The implicit rows are stable at any substep length, so the substeps only have to be
        // short enough to follow the fastest slip: a tyre row at zero slip (its stiffest)
        // relaxes in 1 / (stiffness * response). That many per step, up to the configured count.
        float fastest = 0.0f;
        for (std::size_t i = 0; i < grounded.size(); ++i) {
            const Contact& contact = *grounded[i];
            const WheelCollider::State& state = contact.wheel->state_;
            const float load = std::max(contact.spring * std::max(contact.stretch, 0.0f),
                                        state.grounded ? state.hit.force : 0.0f);
            const std::size_t along = 3 * i + 1;
            const float forward = load * contact.forwardStiffness * contact.forwardCurve.rise *
                                  contact.invReference *
                                  (contact.radius * contact.radius * contact.invInertia +
                                   rows.response[along * count + along]);
            const std::size_t across = along + 1;
            const float sideways = load * contact.sidewaysStiffness * contact.sidewaysCurve.rise *
                                   contact.invReference * rows.response[across * count + across];
            fastest = std::max({fastest, forward, sideways});
        }
        const int substeps =
            std::clamp(static_cast<int>(std::ceil(kSubstepsPerRelaxation * deltaTime * fastest)), 1,
                       allowedSubsteps);
        const float h = deltaTime / static_cast<float>(substeps);
        for (std::size_t i = 0; i < grounded.size(); ++i) {
            Contact& contact = *grounded[i];
            const JointSpring& spring = contact.wheel->suspensionSpring();
            contact.springGain = spring.spring * h + spring.damper;
            contact.springScale =
                1.0f / (1.0f + contact.springGain * h * rows.response[3 * i * count + 3 * i]);
        }
        IntegrateWheels(grounded, rows, deltaTime, substeps);
    }

    // Pass 3: the mean forces of the substeps act on the body for the whole step.
    std::size_t index = 0;
    for (Contact& contact : contacts) {
        WheelCollider* wheel = contact.wheel;
        auto& state = wheel->state_;
        const float radius = contact.radius;
        const float inertia = contact.inertia;
        if (!contact.grounded) {
            // In the air: motor, damping and brake act on the spin alone.
            float spin = (state.spin + deltaTime * contact.motor / inertia) /
                         (1.0f + deltaTime * contact.damping / inertia);
            const float stop = contact.brake * deltaTime / inertia;
            spin = std::fabs(spin) <= stop ? 0.0f : spin - std::copysign(stop, spin);
            if (contact.motor == 0.0f && std::fabs(spin) * radius < kRestSpeed) {
                spin = 0.0f;
            }
            state.spin = spin;
            state.grounded = false;
            state.extension = contact.travel;
            state.forwardForce = 0.0f;
            state.sidewaysForce = 0.0f;
            AdvanceSpinAngle(state.spinAngle, state.spin, deltaTime);
            continue;
        }
        contact.load = rows.mean[3 * index];
        const float forwardForce = rows.mean[3 * index + 1];
        const float sidewaysForce = rows.mean[3 * index + 2];
        const float endForward = rows.speeds[3 * index + 1];
        const float endSideways = rows.speeds[3 * index + 2];
        ++index;
        state.forwardForce = forwardForce;
        state.sidewaysForce = sidewaysForce;
        if (!kinematic) {
            const btVector3 force = contact.axis * contact.load + contact.forward * forwardForce +
                                    contact.sideways * sidewaysForce;
            const btVector3 at = contact.point + contact.axis * wheel->forceAppPointDistance_;
            body.applyForce(force, at - com);
            BodyRecord* ground = contact.ground->attached;
            if (ground && ground->inWorld && ground->dynamic) {
                ground->body->applyForce(-force, at - ground->body->getCenterOfMassPosition());
                ground->body->activate(true);
            }
            if (contact.motor == 0.0f && std::fabs(contact.spin) * radius < kRestSpeed &&
                std::fabs(contact.startForwardSpeed) < kRestSpeed) {
                contact.spin = 0.0f;
            }
        }
        state.spin = contact.spin;
        state.grounded = true;
        state.extension = contact.extension;
        WheelHit& report = state.hit;
        report.point = ToVec(contact.point);
        report.normal = ToVec(contact.normal);
        report.forwardDir = ToVec(contact.forward);
        report.sidewaysDir = ToVec(contact.sideways);
        report.force = contact.load;
        report.forwardSlip = (contact.spin * radius - endForward) / contact.reference;
        report.sidewaysSlip = endSideways / contact.reference;
        if (report.collider.get() != contact.ground->component) {
            report.collider.Reset(contact.ground->component);
        }
        AdvanceSpinAngle(state.spinAngle, state.spin, deltaTime);
    }
}

}  // namespace engine::physics_detail
