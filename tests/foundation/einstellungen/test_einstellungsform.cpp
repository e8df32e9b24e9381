/*
 * Checks the bare form that Ui_einstellungen builds on a plain QDialog, before any settings logic
 * touches it: tabs and their order, names, preselected options, ranges, lengths, texts, grid
 * cells, focus order and shortcuts. The fixture gives each of its tests a fresh form. Tests that
 * need a translator, an active window or another font build their own, because those conditions
 * must hold while the form is created or used. The dialog code finds widgets by the names verified
 * here, so renaming one breaks more than this form.
 */
#include "foundation/einstellungen/einstellungsform.h"

#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <iterator>
#include <set>
#include <string>

namespace {

// Fresh form for each test. setupUi() hangs the widgets into fdialog, which destroys them; fform
// only holds pointers to them and is of no use without the dialog.
class EinstellungsForm : public ::testing::Test {
protected:
    void SetUp() override { fform.setupUi(&fdialog); }

    QDialog fdialog;
    Ui_einstellungen fform;
};

// Joins object name and title of each page as "name=title" in tab order, so a single comparison
// covers order, naming and text.
std::vector<std::string> tab_texte(QTabWidget* tabs)
{
    std::vector<std::string> texte;
    for (int i = 0; i < tabs->count(); ++i)
        texte.push_back(tabs->widget(i)->objectName().toStdString() + "=" + tabs->tabText(i).toStdString());
    return texte;
}

TEST_F(EinstellungsForm, FensterUndReiterInReihenfolge)
{
    EXPECT_EQ(fdialog.objectName(), "einstellungen");
    EXPECT_EQ(fdialog.windowTitle(), "Eigenschaften");
    EXPECT_EQ(fdialog.size(), QSize(1054, 992));
    EXPECT_TRUE(fdialog.isSizeGripEnabled());

    const std::vector<std::string> aussen = {"allgw=Allgemein", "tabexport=Export", "ImportPage=Import",
                                             "MiscPage=Verschiedenes"};
    EXPECT_EQ(tab_texte(fform.tabWidget), aussen);
    // The form contains the pages of every customer version, including tab_stnr_sql and
    // tab_pruefgrenzen, which CEinstellungen shows only in some. Their position matters too:
    // tabProxy at index 11 is addressed by number in the translation test.
    const std::vector<std::string> innen = {
        "Auswertungen=Auswertungen",
        "Combobox=Comboboxen",
        "DatumTA=Default-Wert für Datum bei TA",
        "FormatZeit=Format von Zeitdauern",
        "TabPagevjahr=Default-Wert für Jahr",
        "TabPagevclose=Störung abschließen",
        "TabPagevscroll=Scrollen Auswertefenster",
        "LoginPage=Windows Login",
        "VUEndePage=VU-Ende",
        "TabPagevgitter=Gitterlinien",
        "TabPagevbaum=Baum mit NB-Name",
        "tabProxy=Proxy",
        "tab_2=Störungsliste beim Starten",
        "tab_fensteranordnung=Fensteranordnung",
        "tab_stnr_sql=Störungsnr. über SQL",
        "tab_4=Datenbaum beim Starten",
        "tab_10=autom. Sichern",
        "tab_pruefgrenzen=Prüfgrenzen",
    };
    EXPECT_EQ(tab_texte(fform.tabVerschiedenes_1), innen);

    // The form opens on its last inner page, and Ok reacts to Enter. Help keeps autoDefault, so it
    // can take over that role while it has the focus.
    EXPECT_EQ(fform.tabWidget->currentWidget(), fform.MiscPage);
    EXPECT_EQ(fform.tabVerschiedenes_1->currentWidget(), fform.tab_pruefgrenzen);
    EXPECT_TRUE(fform.buttonOk->isDefault());
    EXPECT_FALSE(fform.buttonHelp->isDefault());
    EXPECT_TRUE(fform.buttonHelp->autoDefault());
    EXPECT_EQ(fform.buttonHelp->text(), "&Hilfe");
    EXPECT_EQ(fform.buttonOk->text(), "&Ok");
}

TEST_F(EinstellungsForm, AllgemeinIstLeer)
{
    EXPECT_TRUE(fform.allgw->children().isEmpty());
    EXPECT_EQ(fform.allgw->layout(), nullptr);
    // This group places its buttons by coordinates instead of a layout, which is why the position
    // checks below are needed at all.
    EXPECT_EQ(fform.group_stoerungen->layout(), nullptr);
    // The form's pixel sizes are minimums: a button grows to its text and
    // pushes the ones below it down, none covers another.
    EXPECT_EQ(fform.radioSTOE_6->x(), 12);
    // Only a lower bound, as the row moves down when a larger font makes the buttons above it
    // taller.
    EXPECT_GE(fform.radioSTOE_6->y(), 160);
    EXPECT_GE(fform.radioSTOE_6->width(), 281);
    EXPECT_GE(fform.radioSTOE_6->height(), 20);
    // Each button has to start below the last pixel row of the one before. bottom() is y + height
    // - 1, so a button at 160 with height 20 ends at 179, and the next may start at 180.
    const QRadioButton* knoepfe[] = {fform.radioSTOE_1, fform.radioSTOE_2, fform.radioSTOE_3,
                                     fform.radioSTOE_4, fform.radioSTOE_5, fform.radioSTOE_6};
    for (int i = 1; i < 6; ++i)
        EXPECT_GT(knoepfe[i]->y(), knoepfe[i - 1]->geometry().bottom()) << i;
    // Without a layout the group box does not learn its size from the buttons, so its minimum
    // height has to reach past the last one.
    EXPECT_TRUE(fform.group_stoerungen->minimumSize().height() > fform.radioSTOE_6->geometry().bottom());
}

TEST_F(EinstellungsForm, ObjektnamenSindImDialogbaum)
{
    // Every pointer member is found under its own name in the dialog's tree.
    const std::vector<std::pair<const char*, QWidget*>> tabelle = {
        {"radioCSV_SEP1", fform.radioCSV_SEP1},     {"radioSTOE_6", fform.radioSTOE_6},
        {"eKonfigZevav_N", fform.eKonfigZevav_N},   {"comboSprachauswahl", fform.comboSprachauswahl},
        {"comboBoxtest", fform.comboBoxtest},       {"fProxypass", fform.fProxypass},
        {"fSocks5check", fform.fSocks5check},       {"pruefgrenze_i_3", fform.pruefgrenze_i_3},
        {"L2autoSichern_4", fform.L2autoSichern_4}, {"radioFensterinTabs", fform.radioFensterinTabs},
        {"label_3", fform.label_3},                 {"lEStNrSQL", fform.lEStNrSQL},
    };
    for (const auto& [name, widget] : tabelle) {
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(fdialog.findChild<QWidget*>(name), widget) << name;
    }
    // Pages belong to their tab widget once added.
    EXPECT_TRUE(fform.tabWidget->isAncestorOf(fform.ImportPage));
    EXPECT_TRUE(fform.tabVerschiedenes_1->isAncestorOf(fform.tab_pruefgrenzen));
    EXPECT_TRUE(fform.MiscPage->isAncestorOf(fform.fProxypass));
    EXPECT_NE(qobject_cast<CComboBox*>(fform.comboSprachauswahl), nullptr);
    // StrongFocus takes focus by Tab and click but not by the mouse wheel, so scrolling across the
    // page does not move the focus into these lists.
    EXPECT_EQ(fform.comboSprachauswahl->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(fform.comboBoxtest->focusPolicy(), Qt::StrongFocus);
    // The form leaves the lists empty; their entries come from the dialog class, where
    // comboBericht ends up with three.
    EXPECT_EQ(fform.comboBericht->count(), 0);
    EXPECT_EQ(fform.comboSprachauswahl->count(), 0);
    EXPECT_EQ(fform.tabWidget->parentWidget(), &fdialog);
}

// Collects what is checked in the bare form, as sets, so the search order plays no part. Groups
// without an entry here start with no button checked, and the dialog has to choose one when it
// loads.
TEST_F(EinstellungsForm, NurVorgegebeneOptionenSindGewaehlt)
{
    std::set<std::string> gewaehlt;
    for (QRadioButton* r : fdialog.findChildren<QRadioButton*>())
        if (r->isChecked()) gewaehlt.insert(r->objectName().toStdString());
    const std::set<std::string> erwartet = {"radioNETZ_1",     "radioSTOE_1", "radio_letzteAenderung_ja",
                                            "radio_VUGrenze_nein", "radioZD_ohne_s", "radio_0"};
    EXPECT_EQ(gewaehlt, erwartet);

    std::set<std::string> angekreuzt;
    for (QCheckBox* c : fdialog.findChildren<QCheckBox*>())
        if (c->isChecked()) angekreuzt.insert(c->objectName().toStdString());
    EXPECT_EQ(angekreuzt, std::set<std::string>{"b_awseqspace"});
}

// Qt makes radio buttons exclusive among those sharing a parent. Changing one group must therefore
// leave the choice of another untouched, which the crosswise checks on the NETZ and STOE buttons
// show.
TEST_F(EinstellungsForm, OptionenSchliessenSichJeGruppeAus)
{
    // With and without a layout, the group box is the choice.
    fform.radioNETZ_3->setChecked(true);
    EXPECT_FALSE(fform.radioNETZ_1->isChecked());
    EXPECT_TRUE(fform.radioSTOE_1->isChecked());

    fform.radioSTOE_5->setChecked(true);
    EXPECT_FALSE(fform.radioSTOE_1->isChecked());
    EXPECT_TRUE(fform.radioNETZ_3->isChecked());

    // Separator and decimal sign belong to different groups, so picking the second leaves the
    // first checked.
    fform.radioCSV_SEP2->setChecked(true);
    fform.radioCSV_DZ1->setChecked(true);
    EXPECT_TRUE(fform.radioCSV_SEP2->isChecked());

    fform.radio_2->setChecked(true);
    EXPECT_FALSE(fform.radio_0->isChecked());
}

TEST_F(EinstellungsForm, SpinboxBereiche)
{
    struct Fall {
        QSpinBox* spin;
        int min, max, wert;
    };
    // Columns are minimum, maximum and starting value. The starting value equals the minimum
    // except for spinVUGrenze with 10 and AnzVUListe with 2.
    const Fall faelle[] = {
        {fform.spinVUGrenze, 0, 59, 10},       {fform.AnzVUListe, 0, 20, 2},
        {fform.sBStoerungslisteMonate, 0, 99, 0}, {fform.fproxiportspinBox, 0, 99999, 0},
        {fform.autoSichernsB, 1, 99, 1},       {fform.pruefgrenze_i_1, 1, 9999999, 1},
        {fform.pruefgrenze_i_2, 1, 99, 1},     {fform.pruefgrenze_i_3, 1, 99, 1},
    };
    for (const Fall& f : faelle) {
        // Adds the name of the spin box to failures, as the plain numbers would not tell which row
        // is meant.
        SCOPED_TRACE(f.spin->objectName().toStdString());
        EXPECT_EQ(f.spin->minimum(), f.min);
        EXPECT_EQ(f.spin->maximum(), f.max);
        EXPECT_EQ(f.spin->value(), f.wert);
    }
}

// Types 300 characters into each field and counts what stays: a limit of 256 cuts the text to 256,
// a limit of 100 to 100. Both password fields must hide their input, while the user name next to
// one of them stays readable.
TEST_F(EinstellungsForm, EingabelaengenUndPasswortfelder)
{
    const QString lang(300, QLatin1Char('x'));
    struct Fall {
        QLineEdit* feld;
        int laenge;
    };
    const Fall faelle[] = {
        {fform.eKonfigZevav, 256},  {fform.eKonfigGas, 256},      {fform.eKonfigWasser, 256},
        {fform.eKonfigFW, 256},     {fform.eKonfigAW, 256},       {fform.eKonfigZevav_N, 256},
        {fform.eBrowser, 256},      {fform.eReader, 256},         {fform.profilename, 256},
        {fform.mapito, 256},        {fform.mapipasswd, 100},      {fform.lEStNrSQL, 300},
        {fform.maincaption, 300},   {fform.fproxihostlineEdit, 300}, {fform.fProxyuser, 300},
        {fform.fProxypass, 300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString());
        // Text already in the field would count towards the limit, so it is removed before typing.
        f.feld->clear();
        QTest::keyClicks(f.feld, lang);
        EXPECT_EQ(f.feld->text().size(), f.laenge);
    }
    EXPECT_EQ(fform.mapipasswd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(fform.fProxypass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(fform.fProxyuser->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(fform.profilename->echoMode(), QLineEdit::Normal);
}

// Compares character by character, spelling and blanks included. Translations are looked up by the
// source text, so even a small correction in the form would lose the matching entry.
TEST_F(EinstellungsForm, TexteGenauWieVorgegeben)
{
    // Quotes, line breaks and runs of blanks survive as they are.
    EXPECT_EQ(fform.radioNETZ_2->toolTip(), "Der Netznummer wir ein\"Z\" vorangestellt");
    EXPECT_EQ(fform.buttonverschiedenes17->title(),
              "\"automatisches\" Sichern beim Bearbeiten geöffneter Störungen");
    // The tooltip lists the placeholders on separate lines with two blanks before each; the angle
    // brackets are part of the text.
    EXPECT_EQ(fform.maincaption->toolTip(),
              "Überschrift kann auch folgende Platzhalter enthalten:\n  <versionsnummer>\n  <anwender>\n  "
              "<recht>\n  <modus>");
    EXPECT_EQ(fform.radioCSV_VU3Min2->text(), "Nein             (Alle Wiederversorgungstufen werden ausgegeben)");
    EXPECT_EQ(fform.label->text(), "Standard-Störungsliste: Zeigen der Störungen für  die letzen");
    EXPECT_EQ(fform.L2autoSichern_2->text(), "€");
    EXPECT_TRUE(fform.L2autoSichern_4->text().isEmpty());
    EXPECT_EQ(fform.pushBrowserKonfigAW->text(), "...");
    EXPECT_EQ(fform.pushBrowserKonfigAW->maximumWidth(), 30);
    EXPECT_FALSE(fform.pushBrowserKonfigAW->isFlat());
    EXPECT_EQ(fform.filpushReader->toolTip(), "Auswahl eines PDF Viewers");
    EXPECT_EQ(fform.buttonverschiedenes8->toolTip(), "Nur in Versionen mit Benutzerverwaltung");
    EXPECT_EQ(fform.textLabel1->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(fform.buttonverschiedenes18->property("lineWidth").toInt(), 1);
}

// Describes a widget's place as "row,column rowspan x columnspan", for example "0,0 1x3" for a
// widget across three columns. It returns "fehlt" if the widget is not an item of this grid, since
// getItemPosition() needs a valid index.
std::string zelle(QGridLayout* gitter, QWidget* w)
{
    const int i = gitter->indexOf(w);
    if (i < 0) return "fehlt";
    int r = 0, c = 0, rs = 0, cs = 0;
    gitter->getItemPosition(i, &r, &c, &rs, &cs);
    return std::to_string(r) + "," + std::to_string(c) + " " + std::to_string(rs) + "x" + std::to_string(cs);
}

TEST_F(EinstellungsForm, ZellenUndReihen)
{
    struct Fall {
        QGridLayout* gitter;
        QWidget* w;
        const char* zelle;
    };
    // The grid is named in each row because indexOf() finds only a layout's own items. For a
    // widget in a nested layout, the inner grid has to be given, as with comboBoxtest.
    const Fall faelle[] = {
        {fform.gridLayout, fform.tabWidget, "0,0 1x3"},
        {fform.gridLayout, fform.buttonHelp, "1,0 1x1"},
        {fform.gridLayout, fform.buttonOk, "1,2 1x1"},
        {fform.gridLayout_ImportPage, fform.group_stoerungen, "0,1 1x1"},
        {fform.gridLayout_ImportPage, fform.groupKonfigdateien_N, "4,0 1x2"},
        {fform.gridLayout_group_stoerungen_3, fform.spinVUGrenze, "0,4 1x1"},
        {fform.gridLayout_MiscPage, fform.tabVerschiedenes_1, "0,0 1x2"},
        {fform.gridLayout_groupBox4, fform.eBrowser, "6,1 1x5"},
        {fform.gridLayout_groupBox4, fform.filpushBrowser, "6,6 1x1"},
        {fform.gridLayout_groupBox4, fform.comboSprachauswahl, "9,1 1x2"},
        {fform.gridLayout_groupBox4, fform.checkfenster_mit_modus, "3,4 1x2"},
        {fform.gridLayoutInnen_Combobox, fform.button_combobox, "0,0 3x1"},
        {fform.gridLayoutInnen_Combobox, fform.comboBoxtest, "1,1 1x1"},
        {fform.gridLayout_buttonverschiedenes17_2, fform.pruefgrenze_i_1, "0,1 1x1"},
        {fform.gridLayout_tab_stnr_sql, fform.LStNrSQL_Hinweis, "2,0 1x1"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zelle(f.gitter, f.w), f.zelle) << f.w->objectName().toStdString();

    // Proxy rows: spacer as item 4 in both rows, check box after it.
    EXPECT_EQ(fform.horizontalLayout_proxy0->indexOf(fform.fproxiportspinBox), 3);
    EXPECT_NE(fform.horizontalLayout_proxy0->itemAt(4)->spacerItem(), nullptr);
    EXPECT_EQ(fform.horizontalLayout_proxy1->indexOf(fform.fProxypass), 3);
    EXPECT_NE(fform.horizontalLayout_proxy1->itemAt(4)->spacerItem(), nullptr);
    EXPECT_EQ(fform.horizontalLayout_proxy1->indexOf(fform.fSocks5check), 5);
    EXPECT_EQ(fform.verticalLayout_button_combobox->indexOf(fform.radio_2), 2);

    // The label keeps its width while the input fields take up the extra space. Only a lower bound
    // is checked for the label, as its text may need more.
    EXPECT_EQ(fform.lBrowser->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_GE(fform.lBrowser->minimumWidth(), 50);
    EXPECT_EQ(fform.fProxypass->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(fform.radioSTOE_1->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(fform.radioVTA1->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(fform.gridLayout_Combobox->spacing(), 0);
    EXPECT_EQ(fform.gridLayoutInnen_tab_2->contentsMargins(), QMargins(0, 0, 0, 0));
}

// Checks ten neighbouring pairs out of eleven widgets, so a failure names the place where the
// order breaks. The order crosses from the export page over the import page to the inner pages.
TEST_F(EinstellungsForm, FokusKette)
{
    QWidget* kette[] = {fform.radioCSV_SEP1, fform.radioCSV_SEP2, fform.radioCSV_DZ1, fform.radioCSV_DZ2,
                        fform.radioCSV_AUFL1, fform.radioCSV_AUFL2, fform.radioSTOE_1, fform.radioVTA1,
                        fform.radioVTA2, fform.profilename, fform.mapipasswd};
    // Tab skips what takes no focus by tab (group boxes).
    for (size_t i = 0; i + 1 < std::size(kette); ++i) {
        QWidget* naechstes = kette[i]->nextInFocusChain();
        // Qt's focus chain is a ring. The comparison with the starting widget ends the search
        // after one full round if nothing else accepts Tab.
        while (naechstes != kette[i] && !(naechstes->focusPolicy() & Qt::TabFocus))
            naechstes = naechstes->nextInFocusChain();
        EXPECT_EQ(naechstes->objectName().toStdString(), kette[i + 1]->objectName().toStdString());
    }
}

// Translator that puts "T:" before each text of the context "einstellungen", so that a text
// reaching the form without translation stands out. Shortcuts beginning with "Alt+" are left
// alone, because a prefix would make the key sequence invalid.
class PraefixUebersetzer : public QTranslator {
public:
    QString translate(const char* kontext, const char* quelle, const char* = nullptr, int = -1) const override
    {
        const QString text = QString::fromUtf8(quelle);
        if (QByteArray(kontext) == "einstellungen" && !text.startsWith("Alt+") && !text.isEmpty())
            return QStringLiteral("T:") + text;
        // A null string means no translation was found, and Qt then uses the source text.
        return QString();
    }
    // A QTranslator without a loaded file reports itself as empty; this one makes its texts in
    // code and has to say otherwise.
    bool isEmpty() const override { return false; }
};

// The translator is installed only while setupUi() runs. The texts stay translated after its
// removal, because a plain QDialog does not call retranslateUi() by itself.
TEST(EinstellungsFormUebersetzung, TexteLaufenUeberKontextEinstellungen)
{
    PraefixUebersetzer uebersetzer;
    QCoreApplication::installTranslator(&uebersetzer);
    QDialog dialog;
    Ui_einstellungen form;
    form.setupUi(&dialog);
    QCoreApplication::removeTranslator(&uebersetzer);

    EXPECT_EQ(dialog.windowTitle(), "T:Eigenschaften");
    // Index 11 is the place of the proxy page in the order checked above.
    EXPECT_EQ(form.tabVerschiedenes_1->tabText(11), "T:Proxy");
    EXPECT_EQ(form.proxyBox->title(), "T:Proxy-Daten");
    EXPECT_EQ(form.fProxypass->toolTip(), "T:Proxy Benutzerkennwort");
    EXPECT_EQ(form.radio_Umbruch1->text(), "T:Ja");
}

// Presses Alt+O and Ctrl+S, which both have to trigger Ok, and Alt+H for help. The expected counts
// are thus two and one.
TEST(EinstellungsFormTasten, AltOUndCtrlSLoesenOkAus)
{
    QDialog dialog;
    Ui_einstellungen form;
    form.setupUi(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Qt delivers shortcuts only within the active window, so the keys would have no effect before
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    QSignalSpy ok(form.buttonOk, &QPushButton::clicked);
    QSignalSpy hilfe(form.buttonHelp, &QPushButton::clicked);
    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    // Polled, since a push button triggered by a shortcut plays a short press animation and sends
    // clicked only afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ok.count() == 2; }, 3000)) << ok.count();
    EXPECT_TRUE(QTest::qWaitFor([&] { return hilfe.count() == 1; }, 3000)) << hilfe.count();

    // Building the texts again leaves one extra shortcut, not two.
    form.retranslateUi(&dialog);
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ok.count() == 3; }, 3000)) << ok.count();
    // The wait above ends with the third click. This pause gives a surplus fourth one, from a
    // duplicated shortcut, time to arrive before the exact count is compared.
    QTest::qWait(150);
    EXPECT_EQ(ok.count(), 3);
}

} // namespace

namespace {

// Measures the bare form with the pages of every version in place, where the dialog's own test
// sees only those of one version at a time.
TEST(EinstellungsFormTexte, PassenAufJederSeite)
{
    QDialog dialog;
    Ui_einstellungen form;
    form.setupUi(&dialog);
    orvesta::test::pruefe_texte_passen(&dialog);
}

// A desktop's font is larger than the offscreen one: the titles still fit.
TEST(EinstellungsFormTexte, PassenAuchMitDerSchriftEinesDesktops)
{
    // The application font is process-wide, so it is saved here and put back after the loop.
    const QFont vorher = QApplication::font();
    for (int punkte : {11, 12}) {
        QFont schrift = vorher;
        schrift.setPointSize(punkte);
        // Has to come before setupUi(), so that sizes worked out while the form is built already
        // use the larger font.
        QApplication::setFont(schrift);
        QDialog dialog;
        Ui_einstellungen form;
        form.setupUi(&dialog);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog)) << punkte << " pt";
    }
    QApplication::setFont(vorher);
}

}  // namespace
