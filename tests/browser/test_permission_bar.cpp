// The feature permission bar and the full-screen notice.
#include "browser/featurepermissionbar.h"
#include "browser/fullscreennotification.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include "tests/support/qtry_gtest.h"

// Each row pairs a feature with the words that askPermission puts after "wants to";
// MediaVideoCapture, for instance, ends up as "kamera.example wants to use your camera."
// DesktopVideoCapture has no wording, so its row expects an empty string. The streamed feature
// number names the failing row.
TEST(FeaturePermissionBar, FeatureTexte)
{
    const std::vector<std::pair<QWebEnginePage::Feature, QString>> faelle = {
        {QWebEnginePage::Notifications, QStringLiteral("use desktop notifications")},
        {QWebEnginePage::Geolocation, QStringLiteral("use your position")},
        {QWebEnginePage::MediaAudioCapture, QStringLiteral("use your microphone")},
        {QWebEnginePage::MediaVideoCapture, QStringLiteral("use your camera")},
        {QWebEnginePage::MediaAudioVideoCapture, QStringLiteral("use your camera and microphone")},
        {QWebEnginePage::MouseLock, QStringLiteral("lock your mouse")},
        {QWebEnginePage::DesktopVideoCapture, QString()},
    };
    for (const auto& [feature, text] : faelle) EXPECT_EQ(FeaturePermissionBar::featureText(feature), text) << feature;
}

TEST(FeaturePermissionBar, FaehrtEinUndZeigtDieFrage)
{
    QWidget view;
    view.resize(800, 300);
    // A child widget counts as visible only while its parent is shown, so without this the
    // visibility check after askPermission would fail.
    view.show();
    auto* leiste = new FeaturePermissionBar(&view);
    // The bar waits directly above the view: y -30 plus height 30 ends at the view's upper edge,
    // so it has 30 pixels to slide.
    EXPECT_EQ(leiste->geometry(), QRect(0, -30, 800, 30));
    EXPECT_FALSE(leiste->isVisible());
    leiste->askPermission(QUrl(QStringLiteral("https://kamera.example:8443/seite")), QWebEnginePage::MediaVideoCapture);
    EXPECT_TRUE(leiste->isVisible());
    // Only the host of the address is shown; scheme, port 8443 and path /seite are left out.
    EXPECT_EQ(leiste->findChild<QLabel*>()->text(), QStringLiteral("kamera.example wants to use your camera."));
    QTRY_COMPARE_WITH_TIMEOUT(leiste->pos(), QPoint(0, 0), 3000);
    EXPECT_EQ(leiste->height(), 30);
    orvesta::test::pruefe_texte_passen(leiste);
}

TEST(FeaturePermissionBar, JederKnopfMeldetSeineAntwortUndEntferntDieLeiste)
{
    const std::vector<std::pair<QString, QWebEnginePage::PermissionPolicy>> faelle = {
        {QStringLiteral("Allow"), QWebEnginePage::PermissionGrantedByUser},
        {QStringLiteral("Deny"), QWebEnginePage::PermissionDeniedByUser},
        {QString(), QWebEnginePage::PermissionUnknown},  // the close button
    };
    // QSignalSpy stores signal arguments as QVariant, so both enum types have to be registered
    // before a spy is connected.
    qRegisterMetaType<QWebEnginePage::Feature>();
    qRegisterMetaType<QWebEnginePage::PermissionPolicy>();
    QWidget view;
    view.resize(800, 300);
    for (const auto& [knopftext, politik] : faelle) {
        // The bar deletes itself after an answer. QPointer turns null at that moment, which lets
        // the test see the removal without touching freed memory.
        QPointer<FeaturePermissionBar> leiste = new FeaturePermissionBar(&view);
        QSignalSpy antwort(leiste.data(), &FeaturePermissionBar::featurePermissionProvided);
        const QUrl herkunft(QStringLiteral("https://karte.example"));
        leiste->askPermission(herkunft, QWebEnginePage::Geolocation);
        QPushButton* knopf = nullptr;
        for (QPushButton* k : leiste->findChildren<QPushButton*>())
            if (k->text() == knopftext) knopf = k;
        ASSERT_TRUE(knopf) << knopftext.toStdString();
        if (knopftext.isEmpty()) EXPECT_FALSE(knopf->icon().isNull());
        knopf->click();
        ASSERT_EQ(antwort.count(), 1);
        EXPECT_EQ(antwort.at(0).at(0).toUrl(), herkunft);
        EXPECT_EQ(antwort.at(0).at(1).value<QWebEnginePage::Feature>(), QWebEnginePage::Geolocation);
        EXPECT_EQ(antwort.at(0).at(2).value<QWebEnginePage::PermissionPolicy>(), politik);
        // The answer is read directly after the click, but the removal may come later and is
        // therefore polled.
        QTRY_VERIFY_WITH_TIMEOUT(leiste.isNull(), 2000);
    }
}

TEST(FullScreenNotification, StehtMittigUeberDerAnsicht)
{
    // The notice is 400 wide and centred, x = (width - 400) / 2: 1000 gives 300, 300 gives -50.
    // Width 399 gives -1 / 2, which integer division cuts to 0; rounding down would give -1.
    const std::vector<std::pair<int, int>> faelle = {{1000, 300}, {300, -50}, {399, 0}};
    for (const auto& [breite, x] : faelle) {
        QWidget ansicht;
        ansicht.setGeometry(100, 60, breite, 400);
        ansicht.show();
        auto* notiz = new FullScreenNotification(&ansicht);
        EXPECT_FALSE(notiz->isVisible());
        EXPECT_EQ(notiz->size(), QSize(400, 80));
        EXPECT_EQ(notiz->styleSheet(), QStringLiteral("background-color: white;        color: black;"));
        EXPECT_EQ(notiz->findChild<QLabel*>()->text(), QStringLiteral("You are now in fullscreen mode. Press ESC to quit!"));
        notiz->showNotice();
        // The notice appears with a delay: 100 ms after the call it must still be hidden.
        QTest::qWait(100);
        EXPECT_FALSE(notiz->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(notiz->isVisible(), 2000);
        // The notice is a window of its own, so its pos() is in screen coordinates and the view's
        // point (x, 80) must be mapped before comparing.
        EXPECT_EQ(notiz->pos(), ansicht.mapToGlobal(QPoint(x, 80))) << breite;
    }
}

TEST(FullScreenNotification, VerblasstNachFuenfSekundenAuchBeiZweitemAufruf)
{
    QWidget ansicht;
    ansicht.resize(800, 600);
    ansicht.show();
    auto* notiz = new FullScreenNotification(&ansicht);
    notiz->showNotice();
    // The second call comes at 2 s. The first call's fade ends at about 5.8 s, inside the last
    // wait, which runs to about 7.5 s. Had the second call restarted the 5 s, the notice would
    // stay until about 7.8 s and the test would fail.
    QTest::qWait(2000);
    notiz->showNotice();
    QTRY_VERIFY_WITH_TIMEOUT(notiz->isVisible(), 2000);
    // The first call's fade starts 5 s after it and lasts 0.8 s; the second
    // call does not postpone it.
    QTRY_VERIFY_WITH_TIMEOUT(!notiz->isVisible(), 5500);
    // The fade lowers the window's opacity; it has to be back at 1 or the next notice would start
    // out transparent.
    EXPECT_DOUBLE_EQ(notiz->windowOpacity(), 1.0);
}

TEST(FullScreenNotification, VerschwindetVorDerPlatzierungOhneFolgen)
{
    QWidget ansicht;
    ansicht.resize(800, 600);
    auto* notiz = new FullScreenNotification(&ansicht);
    notiz->showNotice();
    delete notiz;
    // Runs the event loop past the moment of the delayed placement. Whatever showNotice left
    // pending must cope with the deleted notice; the test passes by getting through this wait.
    QTest::qWait(400);
    SUCCEED();
}
