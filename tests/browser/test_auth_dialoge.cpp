// The password and proxy forms, their run, and a page's 401 challenge
// answered through the password form.
#include "browser/authdialoge.h"
#include "browser/webpage.h"
#include "browser/webview.h"
#include "tests/browser/test_webview_seiten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QAuthenticator>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include "tests/support/qtry_gtest.h"

using orvesta::test::beim_zeigen;
using orvesta::test::CSeitenServer;
using orvesta::test::SAnfrage;

namespace {

// One entry per form, so that the tests can loop over them. baue hides the Ui type, which lets
// different form classes go through the same checks.
struct SForm {
    const char* name;
    QString titel;
    QSize groesse;
    QStringList texte;  // object name = text
    std::function<void(QDialog*)> baue;
};

// The form goes with its dialog.
template <class Form>
void baue_form(QDialog* dialog)
{
    // The caller never sees the form object; the lambda holds the only pointer and frees it once
    // the dialog reports its destruction.
    auto* form = new Form;
    form->setupUi(dialog);
    QObject::connect(dialog, &QObject::destroyed, [form] { delete form; });
}

// The labels have different object names in the two forms, while the tests find the input fields
// of both under userNameLineEdit and passwordLineEdit. Renaming a field in one form would break
// these shared lookups.
std::vector<SForm> formen()
{
    return {
        {"PasswordDialog", QStringLiteral("Authentifikation erforderlich"), QSize(399, 148),
         {QStringLiteral("iconLabel=DUMMY ICON"), QStringLiteral("introLabel=INTRO TEXT DUMMY"),
          QStringLiteral("label=Benutzername:"), QStringLiteral("lblPassword=Kennwort:")},
         [](QDialog* d) { baue_form<Ui_PasswordDialog>(d); }},
        {"ProxyDialog", QStringLiteral("Proxy Authentifikation"), QSize(369, 144),
         {QStringLiteral("iconLabel=ICON"), QStringLiteral("introLabel=Connect to proxy"),
          QStringLiteral("usernameLabel=benutzername:"), QStringLiteral("passwordLabel=kennwort:")},
         [](QDialog* d) { baue_form<Ui_ProxyDialog>(d); }},
    };
}

}  // namespace

TEST(AuthDialoge, FormenHabenIhreTexteUndVerbergenDasKennwort)
{
    for (const SForm& f : formen()) {
        SCOPED_TRACE(f.name);
        QDialog dialog;
        f.baue(&dialog);
        // A dialog without a name takes that of the form; the next test names its dialog first and
        // expects that name to stay.
        EXPECT_EQ(dialog.objectName(), QLatin1String(f.name));
        EXPECT_EQ(dialog.windowTitle(), f.titel);
        // The dialog has not been shown, so this is the size given by the form and not one
        // adjusted by a window manager.
        EXPECT_EQ(dialog.size(), f.groesse);
        for (const QString& t : f.texte) {
            // Splits at the first "=": "label=Benutzername:" gives the object name "label" and the
            // text "Benutzername:". A further "=" would stay in the text.
            auto* label = dialog.findChild<QLabel*>(t.section(QLatin1Char('='), 0, 0));
            ASSERT_TRUE(label) << t.toStdString();
            EXPECT_EQ(label->text(), t.section(QLatin1Char('='), 1));
        }
        auto* kennwort = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"));
        ASSERT_TRUE(kennwort && name);
        EXPECT_EQ(kennwort->echoMode(), QLineEdit::Password);
        EXPECT_EQ(name->echoMode(), QLineEdit::Normal);
        orvesta::test::pruefe_texte_passen(&dialog);
    }
}

TEST(AuthDialoge, OkNimmtAnAbbruchLehntAbUndEingabenBleiben)
{
    for (const SForm& f : formen()) {
        // Every form is tried with both buttons, each time on a new dialog, because a click ends
        // it.
        for (const auto knopf : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            SCOPED_TRACE(f.name);
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("eigener Name"));
            f.baue(&dialog);
            EXPECT_EQ(dialog.objectName(), QStringLiteral("eigener Name"));
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"));
            QTest::keyClicks(name, QStringLiteral("anna"));
            // Has to listen before the click; the first argument of finished() is the result code
            // compared below.
            QSignalSpy fertig(&dialog, &QDialog::finished);
            dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(knopf)->click();
            ASSERT_EQ(fertig.count(), 1);
            EXPECT_EQ(fertig.at(0).at(0).toInt(), knopf == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
            // Closing the dialog by either button must not clear the input, since callers read the
            // fields afterwards.
            EXPECT_EQ(name->text(), QStringLiteral("anna"));
        }
    }
}

TEST(AuthDialoge, AnnehmenFuelltDenAuthenticatorAbbrechenLeertIhn)
{
    for (const EAnmeldeform form : {EAnmeldeform::seite, EAnmeldeform::proxy}) {
        QWidget eltern;
        QAuthenticator auth;
        // A user name from before makes the authenticator non-null, so the run has something to
        // overwrite.
        auth.setUser(QStringLiteral("alt"));
        QString gezeigt;
        bool hat_symbol = false;
        // Registered before frage_anmeldung(), which comes back only when its dialog has closed.
        // The callback fills in and closes the dialog from within, and copies out what is checked
        // later.
        beim_zeigen<QDialog>([&](QDialog& d) {
            gezeigt = d.findChild<QLabel*>(QStringLiteral("introLabel"))->text();
            auto* symbol = d.findChild<QLabel*>(QStringLiteral("iconLabel"));
            // The placeholder text of the icon label must have given way to a 32 by 32 picture;
            // the pointer is tested before its size is read.
            hat_symbol = symbol->text().isEmpty() && symbol->pixmap() && symbol->pixmap()->size() == QSize(32, 32);
            EXPECT_TRUE(d.windowFlags().testFlag(Qt::Sheet));
            d.findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"))->setText(QStringLiteral("anna"));
            d.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->setText(QStringLiteral("geheim"));
            d.accept();
        });
        frage_anmeldung(&eltern, form, QStringLiteral("<qt>Bitte</qt>"), &auth);
        EXPECT_EQ(gezeigt, QStringLiteral("<qt>Bitte</qt>"));
        EXPECT_TRUE(hat_symbol);
        EXPECT_EQ(auth.user(), QStringLiteral("anna"));
        EXPECT_EQ(auth.password(), QStringLiteral("geheim"));

        // The second run starts with "anna" and "geheim" still in the authenticator. Rejecting
        // must therefore empty it, not merely leave it alone, and "bert" must not get through.
        beim_zeigen<QDialog>([](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"))->setText(QStringLiteral("bert"));
            d.reject();
        });
        frage_anmeldung(&eltern, form, QStringLiteral("x"), &auth);
        EXPECT_TRUE(auth.isNull());
        EXPECT_TRUE(auth.user().isEmpty());
    }
}

TEST(AuthDialoge, ElternWegWaehrendDerDialogLaeuftLehntAb)
{
    // A plain pointer, because the callback deletes the widget itself while the dialog is running.
    // After that neither eltern nor the dialog may be touched, so the delete is the last step
    // there.
    auto* eltern = new QWidget;
    QAuthenticator auth;
    beim_zeigen<QDialog>([&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"))->setText(QStringLiteral("anna"));
        delete eltern;
    });
    frage_anmeldung(eltern, EAnmeldeform::seite, QStringLiteral("x"), &auth);
    // Although "anna" had been typed, losing the parent counts as a refusal and no credentials are
    // taken over.
    EXPECT_TRUE(auth.isNull());
}

namespace {

// A page behind Basic authentication: 401 until the right credentials come.
void richte_anmeldeseite_ein(CSeitenServer& server, const QByteArray& realm)
{
    // The realm is captured by value because the handler is called long after this function has
    // returned. Only the exact pair anna:geheim in Base64 opens the page; anything else gets the
    // 401 answer.
    server.setze("/geschuetzt", [realm](const SAnfrage& a) {
        if (a.kopf.contains("Authorization: Basic " + QByteArray("anna:geheim").toBase64()))
            return CSeitenServer::html("<html><head><title>Drinnen</title></head><body>ok</body></html>");
        // The extra header brings its own line end. The realm goes between the quotes unchanged,
        // so it must not contain a double quote.
        return CSeitenServer::html("<html><head><title>Draussen</title></head><body>nein</body></html>",
                                   "401 Unauthorized", "WWW-Authenticate: Basic realm=\"" + realm + "\"\r\n");
    });
}

// Counts requests with any Authorization header, whether or not the credentials are right.
int anfragen_mit_anmeldung(const CSeitenServer& server)
{
    int n = 0;
    for (const SAnfrage& a : server.anfragen())
        if (a.kopf.contains("Authorization:")) ++n;
    return n;
}

}  // namespace

TEST(AuthDialoge, SeiteFragtBei401NachKennwortUndLaedtDanach)
{
    CSeitenServer server;
    // The realm contains markup on purpose: the dialog text is rich text, so tags and ampersand
    // have to show up there in escaped form.
    richte_anmeldeseite_ein(server, "<b>Netz</b> & Co");
    // Declared before the view, so it is destroyed after it: a profile has to outlive the pages
    // that use it, and the page belongs to the view.
    QWebEngineProfile profil;
    WebView view;
    view.setze_page(new WebPage(&profil, &view));
    view.resize(400, 300);
    view.show();
    QString intro;
    beim_zeigen<QDialog>([&](QDialog& d) {
        intro = d.findChild<QLabel*>(QStringLiteral("introLabel"))->text();
        d.findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"))->setText(QStringLiteral("anna"));
        d.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->setText(QStringLiteral("geheim"));
        // Saving a picture does not create folders, so the target folder is made first.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/browser"));
        EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/browser/passwortdialog.png")));
        orvesta::test::pruefe_texte_passen(&d);
        d.accept();
    });
    view.lade_url(server.url(QStringLiteral("/geschuetzt")));
    // The title changes only when the request has been repeated with the right credentials, so
    // waiting for it covers the whole way from challenge to page.
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("Drinnen"), 30000);
    EXPECT_EQ(intro, QStringLiteral("<qt>Enter username and password for \"&lt;b&gt;Netz&lt;/b&gt; &amp; Co\" at %1</qt>")
                         .arg(server.url(QStringLiteral("/geschuetzt")).toDisplayString()));
}

TEST(AuthDialoge, AbbruchVerweigertDieAnmeldung)
{
    CSeitenServer server;
    richte_anmeldeseite_ein(server, "Netz");
    QWebEngineProfile profil;
    WebView view;
    view.setze_page(new WebPage(&profil, &view));
    view.show();
    bool gefragt = false;
    beim_zeigen<QDialog>([&](QDialog& d) {
        gefragt = true;
        d.findChild<QLineEdit*>(QStringLiteral("userNameLineEdit"))->setText(QStringLiteral("anna"));
        d.reject();
    });
    // Set up before loading starts, so that the signal cannot be missed.
    QSignalSpy fertig(&view, &QWebEngineView::loadFinished);
    view.lade_url(server.url(QStringLiteral("/geschuetzt")));
    ASSERT_TRUE(fertig.wait(30000));
    EXPECT_TRUE(gefragt);
    // The typed user name must not leave the dialog when it is cancelled: no request may carry an
    // Authorization header, not even one without a password.
    EXPECT_EQ(anfragen_mit_anmeldung(server), 0);
    EXPECT_NE(view.title(), QStringLiteral("Drinnen"));
}
