// The texts of the shared dialogs and log windows fit under the platform
// font.
#include "foundation/gui/causwahlanzahl.h"
#include "foundation/gui/causwahljahr.h"
#include "foundation/gui/cbestaetigung.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/ccwidgetlog.h"
#include "foundation/gui/certificateinfo.h"
#include "foundation/gui/cprozessthread.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>

#include <functional>
#include <memory>

namespace {

// Log window with an empty thread_beendet, since the test only builds and shows it and starts no
// job.
class CJobWidget : public CCWidgetLog {
public:
    CJobWidget() : CCWidgetLog(nullptr, CQString("jobwidget")) {}
    void thread_beendet() override {}
};

struct SForm {
    const char* name;
    // A factory and not a finished widget, so that each window is created when its own test runs
    // and not together with the parameter list.
    std::function<QWidget*()> baue;
};

// GoogleTest finds this function through the namespace of SForm; without it, failures would print
// the raw bytes of the struct.
void PrintTo(const SForm& form, std::ostream* aus) { *aus << form.name; }

class FormTexte : public ::testing::TestWithParam<SForm> {};

TEST_P(FormTexte, PassenUnterDerSchrift)
{
    std::unique_ptr<QWidget> form(GetParam().baue());
    ASSERT_NE(form, nullptr);
    // The unique_ptr owns the form, so a close during the check must not delete it as well.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    orvesta::test::pruefe_texte_passen(form.get());
}

// Each name becomes the end of a test name, such as
// Formen/FormTexte.PassenUnterDerSchrift/Zertifikat, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Formen, FormTexte,
    ::testing::Values(
        SForm{"AuswahlJahr", [] { return new CAuswahlJahr(nullptr, "Jahr", true); }},
        SForm{"AuswahlAnzahl", [] { return new CAuswahlAnzahl(nullptr, "Anzahl", true); }},
        SForm{"Bestaetigung", [] { return new CBestaetigung(nullptr, CQString("b"), true); }},
        SForm{"MessageBox",
              [] {
                  auto* box = new CCMessageBox(nullptr, CQString("Titel"), CQString("box"));
                  // Buttons, icon, title line and text are all filled in, because only texts that
                  // are there can be checked.
                  box->setze_knoepfe(CQString("Übernehmen"), CQString("Verwerfen"),
                                     CQString("Abbrechen"), 1, 3);
                  box->setze_icon(2);
                  box->neue_titelzeile(CQString("Eine Titelzeile der Nachricht"));
                  box->setze_text(CQString("Der Text der Nachricht"));
                  return box;
              }},
        SForm{"ProzessFenster",
              [] {
                  auto* fenster = new CProzessThread(nullptr, CQString("prozess"));
                  // Both buttons are switched on so that their captions are part of the check.
                  fenster->setze_abbruch_knopf(true);
                  fenster->setze_protokoll_knopf(true, CQString());
                  fenster->neue_titelzeile(CQString("Programmlauf"));
                  fenster->setze_aktionszeile(CQString("Aktion"));
                  return fenster;
              }},
        SForm{"WidgetLog",
              [] {
                  auto* w = new CJobWidget();
                  w->setze_abbruch_knopf(true);
                  w->setze_protokoll_knopf(true, CQString());
                  w->neue_titelzeile(CQString("Vorgang"));
                  // As the program shows it: zeige puts the save button in
                  // the placeholder's place.
                  w->zeige(false);
                  return w;
              }},
        SForm{"Zertifikat", [] { return new CertificateInfo(nullptr); }}),
    [](const ::testing::TestParamInfo<SForm>& info) { return std::string(info.param.name); });

}  // namespace
