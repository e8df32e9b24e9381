// The logo image, loaded once.

#include "foundation/steuer/gui/logobild.h"

#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

class Logobild : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        setze_orvesta_root(CQString());
        setze_dokumente_dir(QString());
    }
};

TEST_F(Logobild, EinmalGeladenUndBehalten)
{
    ASSERT_TRUE(QDir().mkpath(fverz.qpfad("root/support")));
    ASSERT_TRUE(QDir().mkpath(fverz.qpfad("doku")));
    ASSERT_TRUE(QDir().mkpath(fverz.qpfad("ziel")));
    setze_orvesta_root(CQString(fverz.qpfad("root")));
    setze_dokumente_dir(fverz.qpfad("doku"));

    QImage bild(7, 5, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(fverz.qpfad("root/support/logo.png")));

    // The copy lands in the target folder, not in the working folder.
    QPixmap* logo = gib_logo_pixmap(fverz.qpfad("ziel"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(7, 5));
    EXPECT_TRUE(QFile::exists(fverz.qpfad("ziel/logo.png")));
    EXPECT_EQ(gib_logo_pixmap(QStringLiteral("/anderswo")), logo);
}

}  // namespace
