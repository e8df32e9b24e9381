// The district-heating network form: read-only until the write permission,
// lock, save and release through the database, the lock conflicts, a failed
// save on close, the rights page, the texts under the platform font with
// long values and a screenshot.
#include "fernwaerme/cfwrechte.h"
#include "fernwaerme/forms/cfwnetzerfassungwidget.h"
#include "tests/fernwaerme/forms/fw_formular_testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace orvesta::test {
namespace {

class FWNetzFormular : public FWFormularTest {
protected:
    CFWNetzErfassungWidget* oeffne(CFWNetz* netz, bool neu = false)
    {
        auto* formular = new CFWNetzErfassungWidget(nullptr, CQString("CNetzfenster"));
        formular->setze_netz(netz, neu);
        return formular;
    }
    static QCheckBox* box(CFWNetzErfassungWidget* f) { return f->gib_speichercheck()->fschreiberCheck; }
    static QPushButton* knopf(CFWNetzErfassungWidget* f) { return f->gib_speichercheck()->fstoreButton; }
    void schliesse(CFWNetzErfassungWidget* f)
    {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(FWNetzFormular, BestehendesNetzIstSchreibgeschuetztBisZurBerechtigung)
{
    auto netz = gespeichertes_netz();
    netz->setze_geladen(false);
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    EXPECT_TRUE(netz->ist_geladen());
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Netz ") + QString(netz->gib_anzeigetext(3)));
    EXPECT_FALSE(box(f)->isChecked());
    EXPECT_TRUE(box(f)->isEnabled());
    EXPECT_FALSE(knopf(f)->isEnabled());
    EXPECT_FALSE(f->fnameEdit->isEnabled());
    EXPECT_TRUE(f->fberichtButton->isEnabled());
    EXPECT_EQ(f->fnameEdit->text(), QStringLiteral("Heizwerk Süd"));
    EXPECT_EQ(f->feAnwender->text(), QStringLiteral("anna"));
    EXPECT_EQ(f->fevunr->text(), QStringLiteral("4711"));
    EXPECT_EQ(f->fevuname->text(), QString());
    EXPECT_EQ(f->fjahr->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->fnummer->text(), QStringLiteral("N-1"));
    EXPECT_EQ(f->fid->text(), QString::number(netz->gib_id()));
    EXPECT_EQ(fw_tabtexte(f->ftabWidget), QStringList{QStringLiteral("Bemerkungen")});

    // Without the write right the check box is off as well.
    netz->setze_schreibrecht(false);
    f->setze_netz(netz.get(), false);
    EXPECT_FALSE(box(f)->isEnabled());
    schliesse(f);
}

TEST_P(FWNetzFormular, LangeWertePassenUnterDeutschemGebietsschema)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto netz = gespeichertes_netz("1234567");
    netz->setze_netzname(CQString("Fernwärmenetz Innenstadt-Nordost 1234567"));
    netz->setze_id(1234567);
    netz->setze_geladen(true);
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    f->resize(f->sizeHint());
    f->show();
    EXPECT_EQ(f->fid->text(), QStringLiteral("1234567"));
    EXPECT_EQ(f->fnummer->text(), QStringLiteral("1234567"));
    pruefe_texte_passen(f);
    EXPECT_TRUE(f->grab().save(fw_artefakt(QStringLiteral("fernwaerme_netzformular.png"))));
    f->blockiere_signale(true);
    schliesse(f);
    QLocale::setDefault(vorher);
}

TEST_P(FWNetzFormular, BerechtigungSperrtUndZurueckgebenSichertUndGibtFrei)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    box(f)->setChecked(true);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    EXPECT_EQ(netzwert(e_fn_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(f->fnameEdit->isEnabled());
    EXPECT_TRUE(knopf(f)->isEnabled());

    f->fnameEdit->setText(QStringLiteral("Heizkraftwerk Ost"));
    f->gib_bemerkungseditor()->setPlainText(QStringLiteral("zwei\nZeilen"));
    EXPECT_EQ(QString(netz->gib_netzname()), QStringLiteral("Heizkraftwerk Ost"));

    // The save button keeps the permission and the lock.
    knopf(f)->click();
    EXPECT_EQ(netzwert(e_fn_s_netzname, netz->gib_id()), QStringLiteral("Heizkraftwerk Ost"));
    EXPECT_EQ(netzwert(e_fn_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_EQ(f->fletzterAnwender->text(), QStringLiteral("anna"));

    box(f)->setChecked(false);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    EXPECT_NE(netzwert(e_fn_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_FALSE(f->fnameEdit->isEnabled());

    CFWNetz gelesen(netz->gib_schluessel());
    gelesen.setze_id(netz->gib_id());
    ASSERT_EQ(QString(db(1).read_from_db(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_kommentar()), QStringLiteral("zwei\nZeilen"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(f);
}

TEST_P(FWNetzFormular, FremdeSperreLiestNeuUndLaesstDasFormularSchreibgeschuetzt)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    ASSERT_TRUE(sperre_netz_fuer(netz->gib_id(), "bert"));
    box(f)->setChecked(true);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    EXPECT_FALSE(box(f)->isChecked());
    EXPECT_FALSE(f->fnameEdit->isEnabled());
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_EQ(boxen.texte().first(), QStringLiteral("Dieses Netz ist gerade in Bearbeitung von 'bert' !"));
    EXPECT_EQ(f->fletzterAnwender->text(), QStringLiteral("bert"));
    EXPECT_EQ(fw_tabtexte(f->ftabWidget), QStringList{QStringLiteral("Bemerkungen")});
    // Closing a read-only form writes nothing.
    schliesse(f);
    EXPECT_EQ(netzwert(e_fn_s_aktuellanwender, netz->gib_id()), QStringLiteral("bert"));
    EXPECT_EQ(netzwert(e_fn_b_lock, netz->gib_id()), QStringLiteral("X"));
}

TEST_P(FWNetzFormular, NeuesNetzOffenOhneSperrmeldungSchliessenSichertUndGibtFrei)
{
    auto netz = std::make_unique<CFWNetz>(CFWSchluessel(CQString("4711"), CQString("N-9"), 2024));
    ASSERT_EQ(QString(db().create_in_db(*netz)), QString());
    netz->setze_schreibrecht(true);
    netz->setze_schreibschutz(false);
    netz->setze_geladen(true);
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get(), true);
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_TRUE(knopf(f)->isEnabled());
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    f->fnameEdit->setText(QStringLiteral("Neu"));
    const int id = netz->gib_id();
    schliesse(f);
    EXPECT_EQ(netzwert(e_fn_s_netzname, id), QStringLiteral("Neu"));
    EXPECT_NE(netzwert(e_fn_b_lock, id), QStringLiteral("X"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();

    // The same record shown writable but not as new: in-work message and
    // read-only in memory, nothing written.
    netz->setze_schreibschutz(false);
    auto* zweit = oeffne(netz.get(), false);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().startsWith(QStringLiteral("Dieses Netz ist gerade in Bearbeitung von ")));
    schliesse(zweit);
}

TEST_P(FWNetzFormular, MisslungenesSichernBeimSchliessenLaesstDasFormularOffen)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    f->show();
    box(f)->setChecked(true);
    ASSERT_FALSE(netz->ist_schreibgeschuetzt());
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWnetze))));
    f->fnameEdit->setText(QStringLiteral("nicht verlieren"));
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_EQ(f->fnameEdit->text(), QStringLiteral("nicht verlieren"));
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_TRUE(boxen.texte().last().startsWith(QStringLiteral("Fehler beim Sichern von Netz ")))
        << boxen.texte().join('|').toStdString();
    f->blockiere_signale(true);
    schliesse(f);
}

TEST_P(FWNetzFormular, RechteseiteNurMitDemRechtZuVergebenUndNieDoppelt)
{
    auto netz = gespeichertes_netz();
    CSessionVars& sitzung = CSessionVars::gib_instanz();
    const int modus = sitzung.gib_modus();
    sitzung.setze_modus_wert(2);
    const bool vorher = sitzung.gib_bool(QStringLiteral("CUserMan/b_grant"));
    sitzung.setze_bool(QStringLiteral("CUserMan/b_grant"), true);
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    EXPECT_EQ(fw_tabtexte(f->ftabWidget), (QStringList{QStringLiteral("Bemerkungen"), QStringLiteral("Rechte")}));
    ASSERT_TRUE(sperre_netz_fuer(netz->gib_id(), "bert"));
    box(f)->setChecked(true);
    EXPECT_EQ(fw_tabtexte(f->ftabWidget), (QStringList{QStringLiteral("Bemerkungen"), QStringLiteral("Rechte")}));
    EXPECT_TRUE(f->gib_rechteseite()->isEnabled());
    schliesse(f);
    sitzung.setze_bool(QStringLiteral("CUserMan/b_grant"), vorher);
    sitzung.setze_modus_wert(modus);
}

FW_DB_TESTS(FWNetzFormular);

}  // namespace
}  // namespace orvesta::test
