#include "foundation/steuer/gui/sted_delegates.h"

#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"

#include <QColorDialog>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int OFFEN = 99999999;

struct SFall {
    const char* text;
    bool ok;
    const char* meldung;  // expected messages, "" for none
};

std::string s(const QString& text)
{
    return text.toStdString();
}

}  // namespace

TEST(STED_SpinDelegate, GrenzenUndMeldung)
{
    STED_SpinDelegate delegate(QVariant(), 0, OFFEN);
    EXPECT_EQ(delegate.gib_min(), 0);
    EXPECT_EQ(delegate.gib_max(), 99999998);
    STED_SpinDelegate offen(QVariant(), OFFEN, OFFEN);
    EXPECT_EQ(offen.gib_min(), 0);

    const SFall faelle[] = {
        {"99999998", true, ""},
        {"0", true, ""},
        {"99999999", false, "\nUnzulässige Eingabe für Ganzzahl (Grenzverletzung)"},
        {"-1", false, "\nUnzulässige Eingabe für Ganzzahl (Grenzverletzung)"},
    };
    for (const SFall& fall : faelle) {
        CQString fehler;
        EXPECT_EQ(delegate.pruefe_text(QString::fromUtf8(fall.text), fehler), fall.ok) << fall.text;
        EXPECT_EQ(s(fehler), fall.meldung) << fall.text;
    }
}

TEST(STED_StringDelegate, TypStringNurAscii)
{
    STED_StringDelegate ascii(QVariant(), CQString("string"), CQString(), CQString(), OFFEN, OFFEN);
    STED_StringDelegate frei(QVariant(), CQString(), CQString(), CQString(), OFFEN, OFFEN);
    const struct {
        STED_StringDelegate* delegate;
        const char* text;
        bool ok;
        const char* meldung;
    } faelle[] = {
        {&ascii, "Größe", false, "\nEingabe enthält unzulässiges Zeichen 'ö'"},
        {&ascii, "Groesse", true, ""},
        {&frei, "Größe", true, ""},
        {&frei, "Groesse", true, ""},
        {&frei, "10 €", false, "\nUnzulässige Eingabe!"},
        {&frei, "", true, ""},
    };
    for (const auto& fall : faelle) {
        CQString fehler;
        EXPECT_EQ(fall.delegate->pruefe_text(QString::fromUtf8(fall.text), fehler), fall.ok)
            << fall.text;
        EXPECT_EQ(s(fehler), fall.meldung) << fall.text;
    }
}

TEST(STED_StringDelegate, MusterUndLaengen)
{
    STED_StringDelegate mindestens(QVariant(), CQString(), CQString("\\p{IsBasicLatin}+"),
                                   CQString(), OFFEN, OFFEN);
    EXPECT_TRUE(mindestens.ist_nur_ascii());
    EXPECT_EQ(mindestens.gib_min(), 1);
    CQString fehler;
    EXPECT_FALSE(mindestens.pruefe_text(QString(), fehler));
    EXPECT_EQ(s(fehler), "\nIstlänge 0 unterschreitet Mindestlänge (1)");

    STED_StringDelegate beliebig(QVariant(), CQString(), CQString("\\p{IsBasicLatin}*"), CQString(),
                                 OFFEN, OFFEN);
    EXPECT_EQ(beliebig.gib_min(), 0);
    fehler.clear();
    EXPECT_TRUE(beliebig.pruefe_text(QString(), fehler)) << s(fehler);

    STED_StringDelegate ziffern(QVariant(), CQString(), CQString("[0-9]{3}"), CQString(), OFFEN,
                                OFFEN);
    fehler.clear();
    EXPECT_TRUE(ziffern.pruefe_text(QStringLiteral("123"), fehler));
    EXPECT_FALSE(ziffern.pruefe_text(QStringLiteral("12a"), fehler));
    EXPECT_EQ(s(fehler), "\nUnzulässige Eingabe!");

    STED_StringDelegate gesperrt(QVariant(), CQString(), CQString(), CQString("gesperrt"), OFFEN,
                                 OFFEN);
    EXPECT_FALSE(gesperrt.ist_editierbar());
}

TEST(STED_StringDelegate, EditorMitPasswortUndLaenge)
{
    QWidget eltern;
    STED_StringDelegate delegate(QVariant(), CQString(), CQString(), CQString(), OFFEN, 8);
    delegate.setze_passwortmodus(true);
    std::unique_ptr<QWidget> editor(
        delegate.createEditor(&eltern, QStyleOptionViewItem(), QModelIndex()));
    auto* edit = qobject_cast<STED_LineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->maxLength(), 8);

    QStandardItemModel modell(1, 2);
    modell.setData(modell.index(0, 1), QStringLiteral("alt"));
    delegate.setEditorData(edit, modell.index(0, 1));
    EXPECT_EQ(s(edit->gib_text()), "alt");
    edit->setText(QStringLiteral("neu"));
    delegate.setModelData(edit, &modell, modell.index(0, 1));
    EXPECT_EQ(s(modell.data(modell.index(0, 1)).toString()), "neu");
}

TEST(STED_LineEdit, LaengeAuswahlUndUnsigned)
{
    STED_LineEdit kurz(nullptr, QStringList() << QStringLiteral("abcd"), OFFEN, 3);
    CQString fehler;
    EXPECT_TRUE(kurz.pruefe_text(QStringLiteral("abcd"), fehler));
    STED_LineEdit ohne_liste(nullptr, QStringList(), OFFEN, 3);
    EXPECT_FALSE(ohne_liste.pruefe_text(QStringLiteral("abcd"), fehler));
    EXPECT_EQ(s(fehler), "\nIstlänge 4 überschreitet Maximallänge (3)");

    STED_LineEdit zahl(nullptr, QStringList(), OFFEN, OFFEN);
    zahl.setze_typ(CQString("unsigned"));
    fehler.clear();
    EXPECT_FALSE(zahl.pruefe_text(QStringLiteral("-1"), fehler));
    EXPECT_EQ(s(fehler), "\nUnzulässige Eingabe für 'unsigned'!\nUnzulässige Eingabe!");
    fehler.clear();
    EXPECT_TRUE(zahl.pruefe_text(QStringLiteral("99999998"), fehler));
    EXPECT_TRUE(fehler.isEmpty());
}

TEST(STED_LineEdit, FaerbtSichOderDieCombobox)
{
    const QColor pflicht = gib_pflichtfarbe();
    STED_LineEdit selbst(nullptr, QStringList(), 2, OFFEN);
    selbst.faerbe_selbst();
    selbst.setze_text(CQString("a"));
    EXPECT_FALSE(selbst.ist_text_gueltig());
    EXPECT_EQ(selbst.gib_aktuelle_farbe(), pflicht);
    selbst.setze_text(CQString("ab"));
    EXPECT_TRUE(selbst.ist_text_gueltig());
    EXPECT_EQ(selbst.gib_aktuelle_farbe(), QColor(Qt::white));

    CComboBox box(nullptr, CQString());
    box.setEditable(true);
    auto* edit = new STED_LineEdit(&box, QStringList(), 2, OFFEN);
    box.setLineEdit(edit);
    edit->setze_text(CQString("a"));
    EXPECT_EQ(box.palette().color(box.backgroundRole()), pflicht);
}

TEST(STED_DoubleDelegate, KommaWirdGelesenUndMitNachkommastellenGezeigt)
{
    STED_DoubleDelegate delegate(QVariant(), -99999999.0, 99999999.0, 9);
    QWidget eltern;
    std::unique_ptr<QWidget> editor(
        delegate.createEditor(&eltern, QStyleOptionViewItem(), QModelIndex()));
    auto* edit = qobject_cast<CLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    QStandardItemModel modell(1, 2);
    edit->setText(QStringLiteral("2,5"));
    delegate.setModelData(edit, &modell, modell.index(0, 1));
    const QVariant wert = modell.data(modell.index(0, 1));
    EXPECT_EQ(wert.type(), QVariant::Double);
    EXPECT_DOUBLE_EQ(wert.toDouble(), 2.5);
    EXPECT_EQ(s(delegate.displayText(wert, QLocale::c())), "2.500000000");
    edit->clear();
    delegate.setEditorData(edit, modell.index(0, 1));
    EXPECT_EQ(s(edit->text()), "2.500000000");
    EXPECT_TRUE(edit->ist_gueltig());

    edit->setText(QStringLiteral("kein"));
    delegate.setModelData(edit, &modell, modell.index(0, 1));
    EXPECT_DOUBLE_EQ(modell.data(modell.index(0, 1)).toDouble(), 0.0);

    CQString fehler;
    EXPECT_TRUE(delegate.pruefe_text(QStringLiteral("2.5"), fehler));
    EXPECT_FALSE(delegate.pruefe_text(QStringLiteral("199999999"), fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(fehler.startsWith(QLatin1Char('\n')));
}

TEST(STED_ComboDelegate, PruefungenNachArt)
{
    const QStringList liste{QStringLiteral("1"), QStringLiteral("2")};
    STED_ComboDelegate fest(liste, CQString("1"), CQString(), CQString(), CQString(), false, false,
                            0, OFFEN, OFFEN);
    STED_ComboDelegate zahl(liste, CQString("1"), CQString(), CQString("unsigned"), CQString(),
                            false, false, 0, OFFEN, OFFEN);
    STED_ComboDelegate zahl_ascii(liste, CQString("1"), CQString(), CQString("unsigned"),
                                  CQString(), true, false, 0, OFFEN, OFFEN);
    EXPECT_FALSE(fest.ist_editierbar());
    EXPECT_TRUE(zahl.ist_editierbar());
    EXPECT_FALSE(zahl.ist_pruefend());
    EXPECT_TRUE(zahl.hat_ganzzahlpruefer());
    EXPECT_FALSE(zahl.hat_musterpruefer());
    EXPECT_TRUE(zahl_ascii.hat_musterpruefer());

    const struct {
        STED_ComboDelegate* delegate;
        const char* text;
        bool ok;
        bool neu;
        const char* meldung;
    } faelle[] = {
        {&fest, "2", true, false, ""},
        {&fest, "3", false, true, "\nUnzulässig: Angabe ist nicht in der Auswahlliste enthalten!"},
        {&zahl, "17", true, true, ""},
        {&zahl, "abc", false, true, "\nUnzulässige Eingabe für Ganzzahl!"},
        {&zahl_ascii, "abc", true, true, "\nUnzulässige Eingabe für Ganzzahl!"},
        {&zahl, "", true, true, ""},
    };
    for (const auto& fall : faelle) {
        CQString fehler;
        bool neu = false;
        EXPECT_EQ(fall.delegate->pruefe_text(QString::fromUtf8(fall.text), fehler, neu), fall.ok)
            << fall.text;
        EXPECT_EQ(neu, fall.neu) << fall.text;
        EXPECT_EQ(s(fehler), fall.meldung) << fall.text;
    }
}

TEST(STED_ComboDelegate, MusterUndFesteLaenge)
{
    STED_ComboDelegate delegate(QStringList(), CQString(), CQString("[A-Z]+"), CQString(),
                                CQString(), false, false, 3, OFFEN, OFFEN);
    EXPECT_EQ(delegate.gib_min(), 3);
    EXPECT_EQ(delegate.gib_max(), 3);
    CQString fehler;
    bool neu = false;
    EXPECT_TRUE(delegate.pruefe_text(QStringLiteral("ABC"), fehler, neu));
    EXPECT_FALSE(delegate.pruefe_text(QStringLiteral("AB"), fehler, neu));
    EXPECT_EQ(s(fehler), "\nIstlänge 2 unterschreitet Mindestlänge (3)");
    fehler.clear();
    EXPECT_FALSE(delegate.pruefe_text(QStringLiteral("abc"), fehler, neu));
    EXPECT_EQ(s(fehler), "\nUnzulässige Eingabe für Zeichenkette!");
}

TEST(STED_ComboDelegate, EditorZeigtDenZellwert)
{
    QWidget eltern;
    QStandardItemModel modell(1, 1);
    const QModelIndex index = modell.index(0, 0);

    // Editable: a value outside the choices is appended and selected.
    STED_ComboDelegate frei(QStringList{QStringLiteral("a"), QStringLiteral("b")}, CQString("a"),
                            CQString(), CQString("string"), CQString(), false, false, 0, OFFEN,
                            OFFEN);
    std::unique_ptr<QWidget> editor(frei.createEditor(&eltern, QStyleOptionViewItem(), index));
    auto* box = qobject_cast<CComboBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(s(box->currentText()), "a");
    modell.setData(index, QStringLiteral("x"));
    frei.setEditorData(box, index);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(s(box->currentText()), "x");

    // Not editable: a value of the list is shown, not the preset.
    STED_ComboDelegate fest(QStringList{QStringLiteral("Gas"), QStringLiteral("Alle")},
                            CQString("Alle"), CQString(), CQString(), CQString(), false, false, 0,
                            OFFEN, OFFEN);
    std::unique_ptr<QWidget> editor2(fest.createEditor(&eltern, QStyleOptionViewItem(), index));
    auto* box2 = qobject_cast<CComboBox*>(editor2.get());
    ASSERT_NE(box2, nullptr);
    EXPECT_FALSE(box2->isEditable());
    modell.setData(index, QStringLiteral("Gas"));
    fest.setEditorData(box2, index);
    EXPECT_EQ(s(box2->currentText()), "Gas");
    box2->setCurrentIndex(1);
    fest.setModelData(box2, &modell, index);
    EXPECT_EQ(s(modell.data(index).toString()), "Alle");
}

TEST(STED_ColorDelegate, FarbeAlsRRGGBB)
{
    CVariableSteuerFarbe farbe(QStringLiteral("/Test/Delegate/Farbe"), 10, 20, 30,
                               QStringLiteral("Testfarbe"));
    STED_ColorDelegate delegate(farbe);
    EXPECT_EQ(delegate.gib_farbe(), QColor(10, 20, 30, 255));
    QWidget eltern;
    QStandardItemModel modell(1, 1);
    std::unique_ptr<QWidget> editor(
        delegate.createEditor(&eltern, QStyleOptionViewItem(), modell.index(0, 0)));
    auto* dialog = qobject_cast<QColorDialog*>(editor.get());
    ASSERT_NE(dialog, nullptr);
    delegate.setEditorData(dialog, modell.index(0, 0));
    EXPECT_EQ(dialog->currentColor(), QColor(10, 20, 30));
    dialog->setCurrentColor(QColor(0xAB, 0x0C, 0xFF));
    delegate.setModelData(dialog, &modell, modell.index(0, 0));
    EXPECT_EQ(s(modell.data(modell.index(0, 0)).toString()), "#AB0CFF");
}
