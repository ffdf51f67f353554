// The bare minimum of an exact-sweep step over the physics benches' board: the same sweep maths
// as the solver, walls tested directly, bricks in a flat grid, candidates gathered once per ball
// and step, and nothing else (no ids, layers, triggers, reports or contact groups). The solver's
// cost per ball-step over this one's is its bookkeeping; same arguments as BM_PhysicsStep_*.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "engine/physics/SweepMath.h"

namespace {

using namespace engine::physics;
using namespace bench_scene;

// Walls, bricks and the grid are built once in the constructor; after that only ball positions,
// velocities and the gathering scratch change. Positions carry over from one Step to the next, and
// each ball is swept against walls and bricks alone, so balls pass through one another.
class SweepPrototype {
public:
    SweepPrototype(std::int64_t scene, int balls) {
        for (const auto& ends : kWallEnds) {
            ColliderDef d;
            d.type = ShapeType::Segment;
            d.points = {ends[0], ends[1]};
            Add(d, m_walls);
        }
        for (Vec2 c : BrickCentres(scene)) {
            ColliderDef d;
            d.position = c;
            d.points = {{-kHalfBrick, -kHalfBrick},
                        {kHalfBrick, -kHalfBrick},
                        {kHalfBrick, kHalfBrick},
                        {-kHalfBrick, kHalfBrick}};
            Add(d, m_bricks);
        }
        // Needs the finished brick list: the grid stores indices into m_bricks, and m_stamps gets
        // one entry per brick.
        Layout();
        for (const Shot& s : Shots(balls)) {
            m_pos.push_back(ToD(s.position));
            m_vel.push_back(ToD(s.velocity));
        }
    }

    long Step(double dtSec) {
        long contacts = 0;
        for (std::size_t i = 0; i < m_pos.size(); ++i) contacts += StepBall(m_pos[i], m_vel[i], dtSec);
        return contacts;
    }

private:
    // The grid covers x from -1 to 8.1 (14 cells of 0.65) and y from -1 to 9.4 (16 cells).
    static constexpr double kCell = 0.65, kOriginX = -1, kOriginY = -1;
    static constexpr int kNx = 14, kNy = 16;

    // A definition that BuildGeom refuses is dropped along with its reason, so the board simply
    // lacks that shape.
    static void Add(const ColliderDef& d, std::vector<ShapeGeom>& to) {
        const char* why = "";
        ShapeGeom g;
        if (BuildGeom(d, g, why)) to.push_back(g);
    }

    // Clamps before the cast, so a coordinate beyond the grid lands in a border cell. Layout and
    // Gather share this, so bricks and queries outside still meet there. For v = 2 and origin -1,
    // 3 / 0.65 is 4.6, which gives cell 4.
    static int CellOf(double v, double origin, int count) {
        const double c = (v - origin) * (1 / kCell);
        return c <= 0 ? 0 : c >= count - 1 ? count - 1 : static_cast<int>(c);
    }

    // Lists each brick in every cell its bounds touch, then flattens the lists: cell c owns
    // m_items from m_start[c] up to, not including, m_start[c + 1]. Cells holding 2, 0 and 1
    // bricks give starts 0, 2, 2, 3.
    void Layout() {
        std::vector<std::vector<std::uint32_t>> cells(kNx * kNy);
        for (std::uint32_t i = 0; i < m_bricks.size(); ++i) {
            const ShapeGeom& g = m_bricks[i];
            for (int y = CellOf(g.lo.y, kOriginY, kNy); y <= CellOf(g.hi.y, kOriginY, kNy); ++y)
                for (int x = CellOf(g.lo.x, kOriginX, kNx); x <= CellOf(g.hi.x, kOriginX, kNx); ++x)
                    cells[y * kNx + x].push_back(i);
        }
        m_start.push_back(0);
        for (const auto& cell : cells) {
            m_items.insert(m_items.end(), cell.begin(), cell.end());
            m_start.push_back(static_cast<std::uint32_t>(m_items.size()));
        }
        // Gather raises m_stamp before comparing, so 0 means not seen yet.
        m_stamps.assign(m_bricks.size(), 0);
    }

    void Gather(DVec p, double reach) {
        m_candidates.clear();
        ++m_stamp;
        const int x0 = CellOf(p.x - reach, kOriginX, kNx), x1 = CellOf(p.x + reach, kOriginX, kNx);
        for (int y = CellOf(p.y - reach, kOriginY, kNy); y <= CellOf(p.y + reach, kOriginY, kNy); ++y) {
            // Cells of one row lie next to each other in m_items, so a single range covers x0 to
            // x1. With y = 2, x0 = 3 and x1 = 5 it runs from m_start[31] to m_start[34].
            for (std::uint32_t k = m_start[y * kNx + x0]; k < m_start[y * kNx + x1 + 1]; ++k) {
                const std::uint32_t i = m_items[k];
                // A brick spanning several cells turns up once per cell; the stamp admits it once
                // without clearing an array for each ball.
                if (m_stamps[i] == m_stamp) continue;
                m_stamps[i] = m_stamp;
                m_candidates.push_back(i);
            }
        }
    }

    // Earliest of the shapes whose bounds meet the sweep's box; false with `hit` untouched if none.
    static bool Earliest(const ShapeGeom& g, DVec p, DVec d, DVec lo, DVec hi, double& best, SweepHit& hit,
                         bool& embedded) {
        if (g.lo.x > hi.x || g.hi.x < lo.x || g.lo.y > hi.y || g.hi.y < lo.y) return false;
        SweepHit h;
        // Nothing here compares times: any result but None replaces the previous hit, so the order
        // rests on SweepCircle honouring `best` as its limit.
        const Sweep s = SweepCircle(g, p, d, kRadius, best, h);
        if (s == Sweep::None) return false;
        // Overwritten with each accepted hit, so the flag describes the same shape as `hit`.
        embedded = s == Sweep::Embedded;
        best = h.t;
        hit = h;
        return true;
    }

    int StepBall(DVec& p, DVec& v, double dtSec) {
        double remaining = dtSec;
        int contacts = 0;
        // The reach is the path length of the whole step, so the candidates also serve the legs
        // after a bounce. At speed 12 and 1/60 s that is 0.2 plus the radius and margin.
        Gather(p, Len(v) * remaining + kRadius + 2 * kTouchDist);
        // Each pass handles one event, a bounce or a push out. When the cap is reached, the time
        // still left in the step is dropped.
        for (int k = 0; k < kMaxEventsPerStep && remaining > 0; ++k) {
            const DVec d = v * remaining;
            const double m = kRadius + 2 * kTouchDist;
            const DVec lo{std::min(p.x, p.x + d.x) - m, std::min(p.y, p.y + d.y) - m};
            const DVec hi{std::max(p.x, p.x + d.x) + m, std::max(p.y, p.y + d.y) + m};
            // Hit times are fractions of this leg's move d, so 1 stands for its end.
            double best = 1;
            SweepHit hit;
            bool found = false, embedded = false;
            for (const ShapeGeom& g : m_walls) found |= Earliest(g, p, d, lo, hi, best, hit, embedded);
            for (std::uint32_t i : m_candidates) found |= Earliest(m_bricks[i], p, d, lo, hi, best, hit, embedded);
            if (!found) {
                p = p + d;
                break;
            }
            if (embedded) {
                // Pushing out uses no time and counts as no contact; the next pass sweeps again
                // from the corrected position with the same velocity.
                p = p + hit.normal * hit.depth;
                continue;
            }
            p = p + d * hit.t;
            // With 0.010 s left and a hit at t = 0.4, 0.006 s remain for the next leg.
            remaining *= 1 - hit.t;
            // Only a ball moving into the surface is turned; reflecting one that is already
            // leaving would send it back in. Both cases count as a contact.
            if (Dot(v, hit.normal) < 0) v = Reflect(v, hit.normal);
            ++contacts;
        }
        return contacts;
    }

    std::vector<ShapeGeom> m_walls, m_bricks;
    std::vector<std::uint32_t> m_start, m_items, m_candidates, m_stamps;
    std::uint32_t m_stamp = 0;
    std::vector<DVec> m_pos, m_vel;
};

// The board is built outside the timed loop, so only Step is measured. The balls are not reset
// between iterations, which makes the contact count an average over one continuous run.
void BM_PhysicsStep_Prototype(benchmark::State& state) {
    SweepPrototype proto(state.range(2), static_cast<int>(state.range(0)));
    const double dt = 1.0f / static_cast<float>(state.range(1));  // the solver takes float steps
    long contacts = 0;
    for (auto _ : state) contacts += proto.Step(dt);
    state.counters["contacts_per_step"] = benchmark::Counter(static_cast<double>(contacts) / state.iterations());
}

}  // namespace

BENCHMARK(BM_PhysicsStep_Prototype)->ArgsProduct(kStepArgs)->ArgNames({"balls", "hz", "scene"});
