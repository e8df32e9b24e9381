// Filling a combo box from a list so that the record's value stays visible
// and selected: the extra entry for a missing value, keeping the box's old
// entries, the selection on editable, fixed and plain Qt boxes.
#include "zevav/master/imports/chuvanto_fe.h"

#include "foundation/widgets/ccombobox.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList eintraege(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

std::vector<CQString> liste(const QStringList& texte)
{
    std::vector<CQString> l;
    for (const QString& t : texte) l.emplace_back(t);
    return l;
}

TEST(HuvantoCombobox, FuellenUndAuswaehlen)
{
    struct SFall {
        const char* name;
        QStringList vorher;
        QStringList liste;
        const char* aktuell;
        bool ergaenzen;
        bool leeren;
        bool editierbar;
        bool qt_box;
        QStringList danach;
        int index;
        const char* angezeigt;
    };
    const SFall faelle[] = {
        {"fehlender Wert angehaengt", {"X"}, {"B", "C"}, "A", true, true, false, false, {"B", "C", "A"}, 2, "A"},
        {"vorhandener Wert gewaehlt", {}, {"A", "B"}, "A", true, true, false, false, {"A", "B"}, 0, "A"},
        {"Wiederholungen bleiben", {}, {"B", "A", "B"}, "B", true, true, false, false, {"B", "A", "B"}, 0, "B"},
        {"leerer Wert als leerer Eintrag", {}, {"B"}, "", true, true, false, false, {"B", ""}, 1, ""},
        {"gross und klein verschieden", {}, {"a"}, "A", true, true, false, false, {"a", "A"}, 1, "A"},
        // Without adding, a fixed box renames its current entry.
        {"fest ohne Ergaenzen", {}, {"B"}, "A", false, true, false, false, {"A"}, 0, "A"},
        {"editierbar ohne Ergaenzen", {}, {"B"}, "A", false, true, true, false, {"B"}, 0, "A"},
        // Without clearing: appended; the missing test looks only at the
        // list, the selection at every entry.
        {"anhaengen", {"A", "Z"}, {"B"}, "A", true, false, false, false, {"A", "Z", "B", "A"}, 0, "A"},
        {"anhaengen gefunden", {"Z"}, {"B"}, "Z", false, false, false, false, {"Z", "B"}, 0, "Z"},
        {"Qt-Kombobox", {}, {"B", "C"}, "A", true, true, false, true, {"B", "C", "A"}, 2, "A"},
        {"Qt-Kombobox fest", {}, {"B"}, "A", false, true, false, true, {"A"}, 0, "A"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<QComboBox> box(f.qt_box ? new QComboBox : new CComboBox(f.editierbar, nullptr));
        box->addItems(f.vorher);
        CHUVANTO_fe::fuelle_combobox(box.get(), liste(f.liste), CQString(f.aktuell), f.ergaenzen, f.leeren);
        EXPECT_EQ(eintraege(box.get()), f.danach);
        EXPECT_EQ(box->currentIndex(), f.index);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(f.angezeigt));
        for (int i = f.vorher.size() * (f.leeren ? 0 : 1); i < box->count(); ++i)
            EXPECT_FALSE(box->itemData(i).isValid()) << i;
    }
    CHUVANTO_fe::fuelle_combobox(nullptr, liste({"A"}), CQString("A"), true, true);
}

}  // namespace
