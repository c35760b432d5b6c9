#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "platform/Form.h"
#include "soak/ProcessProbe.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

using namespace qelmora;
using qelmora::testing::RecordingSoundPlayer;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
class NoPages final : public app::MenuActions {
public:
    void showPage(app::MenuPage) override {}
    void endProgram() override {}
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

TEST(Soak, StartPageMenuLongUse)
{
    TemporaryProgramDirectory dir;
    dir.copySample(common::kBackgroundFile);
    RecordingSoundPlayer sound;
    NoPages pages;
    app::StartFrm start(pages);
    start.Load();
    long afterFirstRound = 0;
    for (int round = 0; round < 1000; ++round) {
        for (int i = 0; i < app::StartFrm::kMenuEntries; ++i) {
            start.Lblmeun_MouseMove(static_cast<platform::Int16>(i));
            start.form().grab();
        }
        if (round == 0)
            afterFirstRound = qelmora::testing::memoryInUseKiB();
    }
    EXPECT_LT(qelmora::testing::memoryInUseKiB() - afterFirstRound, 4096);
}
