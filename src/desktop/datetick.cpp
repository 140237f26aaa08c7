/*
 * Callbacks tied to a QObject collect in one static list, which each reading prunes of dead
 * contexts and then runs in registration order.
 */
#include "desktop/datetick.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace hotel::ui {

namespace {

struct Follower {
    QPointer<QObject> context;
    std::function<void()> f;
};

std::vector<Follower>& followers()
{
    static std::vector<Follower> all;
    return all;
}

}  // namespace

void onBusinessDateRead(QObject* context, std::function<void()> f)
{
    followers().push_back({context, std::move(f)});
}

void businessDateRead()
{
    std::vector<Follower>& all = followers();
    std::erase_if(all, [](const Follower& w) { return w.context.isNull(); });
    // A follower may open or close windows: run over a copy.
    const std::vector<Follower> now = all;
    // An earlier callback may delete a later one's context, so each is checked again; a follower
    // added meanwhile waits for the next reading.
    for (const Follower& w : now)
        if (!w.context.isNull())
            w.f();
}

}  // namespace hotel::ui
