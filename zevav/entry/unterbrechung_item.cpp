/*
 * Connects combo boxes with the types of supply stages and holds two program-wide stores, one for
 * row factories and one for service hooks. The boxes are given no type codes: loading writes short
 * texts, and reading computes them again from the fault to find the code. Both directions
 * therefore need the same text function and an unchanged voltage level and entry mode in between.
 * A factory has to be registered before its kind of row is requested.
 */
#include "zevav/entry/unterbrechung_item.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/widgets/ccombobox.h"

#include <QComboBox>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int NG = 99999999;

// Created on first use, so a registration made while other static objects are being initialised
// finds the map ready.
std::map<EUnterbrechungsmodus, FUnterbrechungszeile>& zeilen()
{
    static std::map<EUnterbrechungsmodus, FUnterbrechungszeile> z;
    return z;
}

// The fault's stage types, ascending by code.
std::vector<int> typen_von(const CStoerung& st)
{
    std::vector<int> typen = st.gib_erlaubte_vutypen();
    std::sort(typen.begin(), typen.end());
    typen.erase(std::unique(typen.begin(), typen.end()), typen.end());
    return typen;
}

QString kurztext(const CStoerung& st, int typ)
{
    return gib_vutyp_name(typ, st.gib_spannungsebene(), st.gib_erfassungsmodus());
}

QString langtext(const CStoerung& st, int typ)
{
    return gib_vutyp_langname(typ, st.gib_spannungsebene(), st.gib_erfassungsmodus());
}

}  // namespace

void CUnterbrechungItem::lade_vuart_combo(QComboBox* box, CVersorgungsstufen* stufe)
{
    if (!box) return;
    box->clear();
    const CStoerung* st = stufe ? stufe->gib_stoerung() : nullptr;
    if (!st) return;
    for (int typ : typen_von(*st)) {
        box->addItem(kurztext(*st, typ));
        box->setItemData(box->count() - 1, langtext(*st, typ), Qt::ToolTipRole);
    }
    const QString text = kurztext(*st, stufe->gib_vutyp());
    if (auto* c = qobject_cast<CComboBox*>(box)) {
        c->setze_aktuellen_text(CQString(text));
    } else {
        const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) box->setCurrentIndex(i);
    }
    box->setToolTip(langtext(*st, stufe->gib_vutyp()));
}

int CUnterbrechungItem::lies_vuart_combo(QComboBox* box, CVersorgungsstufen* stufe)
{
    const CStoerung* st = stufe ? stufe->gib_stoerung() : nullptr;
    if (!box || !st) return NG;
    const QString text = box->currentText();
    // Should two types share a short text, the lower code wins, because the list ascends and the
    // first match returns.
    for (int typ : typen_von(*st)) {
        if (kurztext(*st, typ) != text) continue;
        stufe->setze_vutyp(typ);
        box->setToolTip(langtext(*st, typ));
        return typ;
    }
    return NG;
}

void registriere_unterbrechungszeile(EUnterbrechungsmodus art, FUnterbrechungszeile erzeuge)
{
    // A second registration for the same kind replaces the first.
    zeilen()[art] = std::move(erzeuge);
}

const FUnterbrechungszeile& gib_unterbrechungszeile(EUnterbrechungsmodus art)
{
    // Static because it is returned by reference. Calling an empty std::function throws
    // std::bad_function_call, so the result has to be tested before the call.
    static const FUnterbrechungszeile leer;
    const auto& z = zeilen();
    const auto it = z.find(art);
    return it == z.end() ? leer : it->second;
}

SUnterbrechungsDienste& gib_unterbrechungsdienste()
{
    static SUnterbrechungsDienste d;
    return d;
}
