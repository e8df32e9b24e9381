#include "foundation/widgets/clineedit.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cvalidatoren.h"
#include "tests/foundation/widgets/signalzaehler.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>

#include <vector>

namespace {

const QString euro = QString(QChar(0x20AC));

QColor hintergrund(const QWidget& w)
{
    return w.palette().color(w.backgroundRole());
}

// Records text_changed_signal and text_Changed.
struct Meldungen {
    explicit Meldungen(CLineEdit& edit)
    {
        QObject::connect(&edit, &CLineEdit::text_changed_signal,
                         [this](bool gueltig) { gueltigkeiten.push_back(gueltig); });
        QObject::connect(&edit, &CLineEdit::text_Changed, [this](CLineEdit*) { ++geaendert; });
    }
    std::vector<bool> gueltigkeiten;
    int geaendert = 0;
};

void tippe(QWidget& w, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, mod, QString(c));
        QApplication::sendEvent(&w, &druck);
    }
}

TEST(CLineEdit, DezimalpunktWirdKomma)
{
    CLineEdit edit;
    tippe(edit, "3.5");
    EXPECT_EQ(edit.gib_text(), "3,5");

    CLineEdit mit_einheit;
    mit_einheit.setze_text(CQString("3.5 kV"));
    EXPECT_EQ(mit_einheit.gib_text(), "3.5 kV");

    CLineEdit lassen;
    lassen.setze_dezimalpunkt_lassen(true);
    tippe(lassen, "3.5");
    EXPECT_EQ(lassen.gib_text(), "3.5");
}

TEST(CLineEdit, PflichtfeldMitValidatorWirdBeimLoeschenRot)
{
    CLineEdit edit;
    CDoubleValidator validator(nullptr);
    edit.setze_validator(&validator);
    edit.setze_pflicht(true);
    EXPECT_EQ(hintergrund(edit), QColor(Qt::red));
    Meldungen meldungen(edit);

    edit.setText("12");
    EXPECT_TRUE(edit.ist_gueltig());
    EXPECT_EQ(hintergrund(edit), QColor(Qt::white));
    edit.setText("");
    EXPECT_FALSE(edit.ist_gueltig());
    EXPECT_EQ(hintergrund(edit), QColor(Qt::red));
    edit.setText("-");  // still invalid: no further signal
    EXPECT_EQ(meldungen.gueltigkeiten, (std::vector<bool>{true, false}));
    EXPECT_EQ(meldungen.geaendert, 1);
}

TEST(CLineEdit, GleicherTextAendertNichts)
{
    CLineEdit edit;
    edit.setze_text(CQString("abc"));
    Meldungen meldungen(edit);
    edit.setze_text(CQString("abc"));
    EXPECT_TRUE(meldungen.gueltigkeiten.empty());
    EXPECT_EQ(meldungen.geaendert, 0);
}

TEST(CLineEdit, ZahlenTexte)
{
    CLineEdit edit;
    edit.setze_text(42u);
    EXPECT_EQ(edit.gib_text(), "42");
    edit.setze_text(99999999u);
    EXPECT_EQ(edit.gib_text(), "");
    struct Fall {
        int32_t zahl;
        const char* text;
    };
    for (const Fall& f : std::vector<Fall>{{0, "0"}, {99999998, "99999998"}, {-5, "-5"},
                                           {99999999, ""}}) {
        edit.setze_zahl(f.zahl);
        EXPECT_EQ(edit.gib_text(), f.text) << f.zahl;
    }
}

TEST(CLineEdit, PflichtUmschaltenFaerbt)
{
    CLineEdit edit;
    edit.setze_pflicht(true);
    EXPECT_EQ(edit.gib_aktuelle_farbe(), QColor(Qt::red));
    EXPECT_TRUE(edit.property("pflicht").toBool());
    edit.setze_pflicht(false);
    EXPECT_EQ(edit.gib_aktuelle_farbe(), QColor(Qt::white));
    EXPECT_EQ(hintergrund(edit), QColor(Qt::white));
}

TEST(CLineEdit, AktivSchalten)
{
    QWidget eltern;
    QPalette palette = eltern.palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    eltern.setPalette(palette);
    CLineEdit edit(&eltern);
    edit.setze_gueltig(true);
    edit.setze_normalfarbe(QColor(1, 2, 3));

    edit.setze_sperre_aktiv(true);
    edit.setze_aktiv(false);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(hintergrund(edit), QColor(1, 2, 3));

    edit.setze_sperre_aktiv(false);
    edit.setze_aktiv(false);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, edit.backgroundRole()), QColor(10, 20, 30));
    edit.setze_aktiv(true);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(hintergrund(edit), QColor(1, 2, 3));
}

TEST(CLineEdit, EuroZeichen)
{
    CSignaltonZaehler ton;
    CLineEdit edit;
    edit.setze_ohne_euro(true);
    tippe(edit, euro, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edit.gib_text(), "");
    EXPECT_EQ(ton.anzahl(), 1);

    // set or pasted: accepted by the validator, but invalid
    edit.setze_text(CQString("5 ") + euro);
    EXPECT_FALSE(edit.ist_gueltig());
    EXPECT_EQ(edit.gib_aktuelle_farbe(), QColor(Qt::red));

    // another validator: no effect on the check
    CRegStringValidator beliebig(CQString(".*"), nullptr);
    edit.setze_validator(&beliebig);
    edit.setze_text(CQString("7 ") + euro);
    EXPECT_TRUE(edit.ist_gueltig());
    edit.entferne_validator();

    CLineEdit frei;
    tippe(frei, euro, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(frei.gib_text(), euro);
    EXPECT_TRUE(frei.ist_gueltig());
}

TEST(CLineEdit, FehlermeldungNurMitMeldeschalter)
{
    CLineEdit edit;
    edit.setze_fehlertext(CQString("Falsche Eingabe"));
    int boxen = 0;
    QString titel;
    QString text;
    auto schliesse_box = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxen;
            titel = box->windowTitle();
            text = box->text();
            EXPECT_EQ(box->buttons().size(), 1);
            if (!box->buttons().isEmpty()) {
                EXPECT_EQ(box->buttons().first()->text(), "Ok");
            }
            box->done(0);
        }
    };
    QTimer::singleShot(0, schliesse_box);
    edit.melde_eingabefehler();
    QApplication::processEvents();
    EXPECT_EQ(boxen, 0);

    edit.setze_meldemodus(true);
    QTimer::singleShot(0, schliesse_box);
    edit.melde_eingabefehler();
    EXPECT_EQ(boxen, 1);
    EXPECT_EQ(titel, "Fehler in Eingabe");
    EXPECT_EQ(text, "Falsche Eingabe");
}

TEST(CLineEdit, LoeschenSetztGueltigkeitNachPflicht)
{
    CLineEdit edit;
    edit.setze_text(CQString("x"));
    edit.loesche_text();
    EXPECT_TRUE(edit.ist_gueltig());
    EXPECT_EQ(edit.gib_aktuelle_farbe(), QColor(Qt::white));
    edit.setze_pflicht(true);
    edit.setze_text(CQString("x"));
    edit.loesche_text();
    EXPECT_FALSE(edit.ist_gueltig());
    EXPECT_EQ(edit.gib_aktuelle_farbe(), QColor(Qt::red));
}

// ---------------------------------------------------------------------------

TEST(CComboBox, AktuellerText)
{
    CComboBox box(nullptr, CQString("box"));
    EXPECT_EQ(box.objectName(), "box");
    EXPECT_EQ(box.currentIndex(), -1);
    box.fuege_eintrag_ein(CQString("MySQL"));
    box.fuege_eintrag_ein(CQString("SQLite"));
    box.fuege_eintrag_ein(CQString("Access"), 0);
    EXPECT_EQ(box.itemText(0), "Access");
    EXPECT_FALSE(box.itemData(0).isValid());
    EXPECT_TRUE(box.enthaelt_text(CQString("SQLite")));
    EXPECT_FALSE(box.enthaelt_text(CQString("sqlite")));

    box.setze_aktuellen_text(CQString("SQLite"));
    EXPECT_EQ(box.currentIndex(), 2);
    box.setze_aktuellen_text(CQString("Oracle"));
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.itemText(2), "Oracle");

    CComboBox editierbar(true, nullptr);
    editierbar.fuege_eintrag_ein(CQString("a"));
    editierbar.setze_aktuellen_text(CQString("neu"));
    EXPECT_EQ(editierbar.currentText(), "neu");
    EXPECT_EQ(editierbar.itemText(0), "a");
}

TEST(CComboBox, EnterSchliesst)
{
    CComboBox box;
    int geschlossen = 0;
    QObject::connect(&box, &CComboBox::closeCombo, [&] { ++geschlossen; });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(&box, &enter));
    QKeyEvent enter2(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(&box, &enter2);
    EXPECT_EQ(geschlossen, 2);
}

int drehe_rad(CComboBox& box)
{
    const QPoint mitte = box.rect().center();
    QWheelEvent rad(QPointF(mitte), QPointF(box.mapToGlobal(mitte)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &rad);
    return box.currentIndex();
}

TEST(CComboBox, Mausrad)
{
    QWidget fenster;
    CComboBox box(&fenster);
    for (const char* t : {"a", "b", "c", "d"}) box.fuege_eintrag_ein(CQString(t));
    fenster.show();
    box.setCurrentIndex(0);

    box.setze_mausrad(3);
    box.setFocus();
    EXPECT_EQ(drehe_rad(box), 0);

    box.setze_mausrad(2);
    box.clearFocus();
    EXPECT_EQ(drehe_rad(box), 1);

    box.setze_mausrad(1);
    EXPECT_EQ(drehe_rad(box), 1);
    QApplication::setActiveWindow(&fenster);
    box.setFocus();
    ASSERT_TRUE(box.hasFocus());
    EXPECT_EQ(drehe_rad(box), 2);

    // negative: the program setting (default 1)
    box.setze_mausrad(-1);
    box.clearFocus();
    EXPECT_EQ(drehe_rad(box), 2);
    gib_sv_mausrad_in_combobox().setze_wert(2u);
    EXPECT_EQ(drehe_rad(box), 3);
    gib_sv_mausrad_in_combobox().setze_wert(1u);
}

TEST(Hintergrund, BasisfarbeUndHintergrundfarbe)
{
    QWidget w;
    setze_basisfarbe(&w, QColor(1, 2, 3));
    EXPECT_EQ(w.palette().color(QPalette::Active, QPalette::Base), QColor(1, 2, 3));
    setze_hintergrundfarbe(&w, QColor(4, 5, 6));
    EXPECT_EQ(w.palette().color(w.backgroundRole()), QColor(4, 5, 6));
}

}  // namespace
