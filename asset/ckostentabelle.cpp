/*
 * Feeds a Qt view with cost rows, supplies the cell editors and lets a row be given a replacement
 * object. The model owns the rows and finds them by their number. When data answers the view, it
 * also tells the delegate which column is being read, and displayText picks its decimals from
 * that. An edit runs the other way, from the editor through setModelData to setData, which writes
 * into the row and emits two change signals. The replacement bypasses this path:
 * waehle_ersatzobjekt writes the chosen key straight into the row, and text and colour are worked
 * out from that key on each read.
 */
#include "asset/asset_kommastellen.h"
#include "asset/ckostenmodell.h"

#include "evaluations/causwahl_mitfilter.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/cdoublespinbox.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSpinBox>
#include <QStringList>

namespace {

// Stands in fersatzkey.fclass while a row has no replacement. Preselection, text and colour test
// the class alone to decide this, so whoever resets a replacement must set the class, not just the
// other parts.
constexpr uint32_t NICHT_GESETZT = 99999999;

// The free functions further down belong to no QObject class, so the context is fixed here; their
// texts are looked up among those of CKostenTableModel.
QString tr(const char* text) { return QCoreApplication::translate("CKostenTableModel", text); }

// The values are the model's column indices, and their order matters too: createEditor refuses
// everything up to s_typ2, while setEditorData and setModelData treat columns from
// s_reparatur_schaden on as values. A new column must fit these ranges as well as headerData, data
// and ANZAHL_SPALTEN.
enum ESpalte {
    s_id = 0,
    s_spannung = 1,
    s_objekt = 2,
    s_komponente = 3,
    s_typ1 = 4,
    s_typ2 = 5,
    s_reparatur_schaden = 6,
    s_reparatur_stoerung = 7,
    s_nutzungsdauer = 8,
    s_einheit = 9,
    s_erneuerung = 10,
    s_max_stoerungsrate = 11,
    s_anteil_budget = 12,
    s_umwegfaktor = 13,
    s_ersatz = 14,
};

// The double value a column edits; null for the other columns.
double* wert_der_spalte(CKostenZeile& z, int spalte)
{
    // The useful life falls to the default as well: data and setData handle it in branches of
    // their own as a whole number.
    switch (spalte) {
    case s_reparatur_schaden: return &z.freparatur_schaden;
    case s_reparatur_stoerung: return &z.freparatur_stoerung;
    case s_erneuerung: return &z.ferneuerung;
    case s_max_stoerungsrate: return &z.fmax_stoerungsrate;
    case s_anteil_budget: return &z.fanteil_budget;
    case s_umwegfaktor: return &z.fumwegfaktor;
    default: return nullptr;
    }
}

// Maximum and decimal places of the decimal boxes.
void bereich_der_spalte(int spalte, double& maximum, int& stellen)
{
    // displayText repeats these decimal places for the closed cell. Change both together, or a
    // value looks different once its editor closes.
    switch (spalte) {
    case s_max_stoerungsrate:
        maximum = 1.0;
        stellen = asset_kommastellen;
        return;
    case s_anteil_budget:
        maximum = 100.0;
        stellen = 3;
        return;
    case s_umwegfaktor:
        maximum = 10.0;
        stellen = 3;
        return;
    default:
        maximum = 9000000.0;
        stellen = 1;
    }
}

// Class 3, subclass 1 and types 2 and 0 give "3;1;2;0". waehle_ersatzobjekt splits the text again
// in this order. The voltage group is left out, so the text identifies a kind only among rows of
// one group.
QString schluesseltext(const CBasisMengeKey& k)
{
    return QStringLiteral("%1;%2;%3;%4").arg(k.fclass).arg(k.fsubclass).arg(k.ftyp1).arg(k.ftyp2);
}

// Compares the same four parts that schluesseltext writes; two keys that differ in the network key
// alone count as equal.
bool gleiche_art(const CBasisMengeKey& a, const CBasisMengeKey& b)
{
    return a.fclass == b.fclass && a.fsubclass == b.fsubclass && a.ftyp1 == b.ftyp1 && a.ftyp2 == b.ftyp2;
}

// The replacement's quantity object with its level set-up.
CBasisMengeObject ersatz_objekt(const CKostenZeile& z)
{
    CBasisMengeObject o;
    // The key has to be in place before setze_beschriftungen, because the level flags and texts
    // read afterwards belong to that key.
    o.fschluessel = z.fersatzkey;
    o.setze_beschriftungen();
    return o;
}

}  // namespace

// ---------------------------------------------------------------------------
// Table

CKostenTableModel::CKostenTableModel(QObject* parent) : QAbstractTableModel(parent) {}
CKostenTableModel::~CKostenTableModel() = default;

int CKostenTableModel::rowCount(const QModelIndex&) const { return gib_anzahl_zeilen(); }

int CKostenTableModel::columnCount(const QModelIndex&) const { return ANZAHL_SPALTEN; }

// The table takes ownership, and a null pointer is ignored. No signal goes out here, so after
// filling the table call melde_layout_geaendert to let the views see the new rows.
void CKostenTableModel::fuege_zeile_an(CKostenZeile* zeile)
{
    if (zeile) fzeilen.emplace_back(zeile);
}

// The pointer stays the property of the table. It is dead after loesche_zeilen, or after
// ersetze_zeile has put another object in its place.
CKostenZeile* CKostenTableModel::gib_zeile(int nummer) const
{
    // Rows are normally kept in sequence order.
    if (nummer >= 0 && nummer < gib_anzahl_zeilen() && fzeilen[nummer]->fnummer == nummer)
        return fzeilen[nummer].get();
    // With the numbers 0, 2, 1 in the vector, a call for 1 finds number 2 at place 1 and has to
    // search; it then returns the row at place 2. Callers must expect null when the numbers have
    // gaps.
    for (const auto& z : fzeilen)
        if (z->fnummer == nummer) return z.get();
    return nullptr;
}

void CKostenTableModel::loesche_zeilen()
{
    fzeilen.clear();
    melde_layout_geaendert();
}

// Swaps in a new object for the row with the same fnummer and deletes the old one. Ownership
// passes only when such a row exists; with no match the table is unchanged and the object remains
// the caller's. Views are not told.
void CKostenTableModel::ersetze_zeile(CKostenZeile* zeile)
{
    if (!zeile) return;
    for (auto& z : fzeilen) {
        if (z->fnummer != zeile->fnummer) continue;
        // Resetting a unique pointer to the object it already holds would delete that object, so a
        // row that was edited in place is left alone.
        if (z.get() != zeile) z.reset(zeile);
        return;
    }
}

// Qt expects the two signals as a pair. The rows have already changed when the first one is sent,
// so this serves to make views read again, not to carry persistent indexes over to new positions.
void CKostenTableModel::melde_layout_geaendert()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

QVariant CKostenTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // Sections count from 0, so the first row is labelled 1.
    if (orientation == Qt::Vertical) return QStringLiteral("%1").arg(section + 1);
    switch (section) {
    case s_id: return QStringLiteral("ID");
    case s_spannung: return QStringLiteral("Spannungsgruppe");
    case s_objekt: return QStringLiteral("Objekt");
    case s_komponente: return QStringLiteral("Komponente");
    case s_typ1: return ist_menge_kundenversion38() ? QStringLiteral("Typ") : QStringLiteral("Typ1");
    case s_typ2: return QStringLiteral("Typ2");
    case s_reparatur_schaden: return QStringLiteral("Reparaturkosten Schaden\n[T€]");
    case s_reparatur_stoerung: return QStringLiteral("Reparaturkosten Störung\n[T€]");
    case s_nutzungsdauer: return QStringLiteral("Nutzungsdauer\n[Jahre]");
    case s_einheit: return QStringLiteral("Einheit");
    case s_erneuerung: return QStringLiteral("Erneuerungskosten\n[T€/Einheit]");
    case s_max_stoerungsrate: return QStringLiteral("Maximale Störungsrate\n[Ereignisse/Einheit/Jahr]");
    case s_anteil_budget: return QStringLiteral("Anteil Budget\n[%]");
    case s_umwegfaktor: return QStringLiteral("Umwegfaktor");
    case s_ersatz: return QStringLiteral("Ersatzobjekt");
    default: return {};
    }
}

// Display and edit role share one switch and differ in the replacement column alone: the editor
// gets the numeric fersatz_id, the view gets the text. A row number that gib_zeile can't find
// gives an empty value.
QVariant CKostenTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    CKostenZeile* z = gib_zeile(index.row());
    if (!z) return {};
    const int spalte = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // displayText receives a value but no index. The view fetches the value just before
        // formatting it, so the column noted here is the one being formatted.
        if (fdelegate) fdelegate->setze_aktuelle_spalte(spalte);
        switch (spalte) {
        case s_id: return z->fid;
        case s_spannung: return QString(gib_spannungsgruppe_text(z->fart.fschluessel.fnetzschluessel.spgruppe));
        case s_objekt: return QString(z->fart.gib_klassentext());
        case s_komponente: return QString(z->fart.gib_unterklassentext());
        case s_typ1: return QString(z->fart.gib_typ1text());
        case s_typ2: return QString(z->fart.gib_typ2text());
        case s_nutzungsdauer: return z->fnutzungsdauer;
        case s_einheit: return QString(z->feinheit);
        case s_ersatz:
            if (role == Qt::EditRole) return z->fersatz_id;
            // A detour factor of 0 or less means that no replacement is needed: the cell stays
            // blank, and the colour branch below skips it too. From any positive factor on, a
            // missing replacement is reported in red.
            return z->fumwegfaktor <= 0.0 ? QString() : ersatzobjekt_text(this, z);
        default:
            if (const double* w = wert_der_spalte(*z, spalte)) return *w;
            return {};
        }
    }
    if (role == Qt::BackgroundRole) return QColor(Qt::white);
    if (role == Qt::ForegroundRole) {
        if (spalte == s_ersatz && z->fumwegfaktor > 0.0) return ersatzobjekt_farbe(this, z);
        return QColor(Qt::black);
    }
    return {};
}

// The value is stored as it comes, without a range check; the limits live in the editors made by
// createEditor. Code that calls setData directly has to keep to them itself.
bool CKostenTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole) return false;
    CKostenZeile* z = gib_zeile(index.row());
    if (!z) return false;
    const int spalte = index.column();
    if (double* w = wert_der_spalte(*z, spalte))
        *w = value.toDouble();
    else if (spalte == s_nutzungsdauer)
        z->fnutzungsdauer = value.toInt();
    else if (spalte != s_ersatz)
        // Key texts, id and unit hold nothing to set: no change to report.
        return false;
    // The replacement cell changes nothing here either; its choice changed
    // the row already and is announced through this write.
    emit dataChanged(index, index, QVector<int>());
    // Sent besides Qt's own signal, with plain row and column numbers instead of an index.
    emit dataChanged_signal(index.row(), spalte);
    return true;
}

Qt::ItemFlags CKostenTableModel::flags(const QModelIndex& index) const
{
    // Every cell is flagged editable, key columns included. What can really be edited is decided
    // in createEditor, which returns no editor for the read-only ones.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// ---------------------------------------------------------------------------
// Delegate

CKostenSpinBoxDelegate::CKostenSpinBoxDelegate(QObject* parent, CKostenTableModel* tabelle)
    : QStyledItemDelegate(parent), ftabelle(tabelle)
{
}

QWidget* CKostenSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const
{
    qDebug() << "CKostenSpinBoxDelegate::createEditor";
    const int spalte = index.column();
    // ferste_spalte can lock further columns from the left, but it can't open the key columns or
    // the unit, which are refused in any case.
    if (spalte < ferste_spalte || spalte <= s_typ2 || spalte == s_einheit) return nullptr;
    if (spalte == s_nutzungsdauer) {
        auto* box = new QSpinBox(parent);
        box->setFrame(false);
        box->setMinimum(0);
        box->setMaximum(100);
        return box;
    }
    if (spalte == s_ersatz) return new CPseudoEdit(this, parent);
    auto* box = new CDoubleSpinBox(parent);
    // The box carries its own cell, because slot_value_Changed gets nothing but the box and needs
    // row and column for its signal.
    box->setze_zelle(index.row(), spalte);
    connect(box, &CDoubleSpinBox::value_Changed, this, &CKostenSpinBoxDelegate::slot_value_Changed);
    box->setFrame(false);
    double maximum = 0.0;
    int stellen = 1;
    bereich_der_spalte(spalte, maximum, stellen);
    box->setMinimum(0.0);
    box->setDecimals(stellen);
    box->setMaximum(maximum);
    box->setSingleStep(1.0);
    return box;
}

// Loads the cell through the edit role. For the replacement column it stores two ids in the pseudo
// editor: that of the replacement and that of the row itself, read from the neighbouring ID cell.
void CKostenSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    qDebug() << "CKostenSpinBoxDelegate::setEditorData";
    const QVariant wert = index.model()->data(index, Qt::EditRole);
    const int spalte = index.column();
    if (spalte == s_nutzungsdauer) {
        // QSpinBox limits the value to the 0 to 100 set in createEditor, so a stored 120 appears
        // as 100.
        if (auto* box = qobject_cast<QSpinBox*>(editor)) box->setValue(static_cast<int>(wert.toDouble()));
    } else if (spalte == s_ersatz) {
        if (auto* p = qobject_cast<CPseudoEdit*>(editor)) {
            p->fersatz_id = wert.toInt();
            p->fid = index.model()->data(index.sibling(index.row(), s_id), Qt::EditRole).toInt();
        }
    } else if (spalte >= s_reparatur_schaden && spalte != s_nutzungsdauer && spalte != s_einheit) {
        if (auto* box = qobject_cast<CDoubleSpinBox*>(editor)) box->setValue(wert.toDouble());
    }
}

void CKostenSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    qDebug() << "CKostenSpinBoxDelegate::setModelData";
    const int spalte = index.column();
    if (spalte == s_nutzungsdauer) {
        if (auto* box = qobject_cast<QSpinBox*>(editor)) {
            // Typed text may not have been turned into a value yet; without this call box->value()
            // could return the number from before the typing. The decimal boxes below need it for
            // the same reason.
            box->interpretText();
            model->setData(index, box->value(), Qt::EditRole);
        }
    } else if (spalte != s_ersatz && spalte >= s_reparatur_schaden && spalte != s_einheit) {
        if (auto* box = qobject_cast<CDoubleSpinBox*>(editor)) {
            box->interpretText();
            model->setData(index, box->value(), Qt::EditRole);
        }
    }
}

void CKostenSpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                  const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

QString CKostenSpinBoxDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Only doubles get fixed decimals. The useful life arrives as an integer and the key columns
    // as text, and both take the default path. In the budget column 12.5 becomes 12.500, in a cost
    // column 12.5 stays 12.5, with the decimal sign of the locale.
    if (value.type() != QVariant::Double) return QStyledItemDelegate::displayText(value, locale);
    int stellen = 1;
    if (faktuelle_spalte == s_max_stoerungsrate)
        stellen = asset_kommastellen;
    else if (faktuelle_spalte == s_anteil_budget || faktuelle_spalte == s_umwegfaktor)
        stellen = 3;
    return locale.toString(value.toDouble(), 'f', stellen);
}

void CKostenSpinBoxDelegate::slot_value_Changed(CDoubleSpinBox* abox)
{
    if (!abox) return;
    int zeile = 0, spalte = 0;
    abox->gib_zelle(zeile, spalte);
    emit modWert_signal(zeile, spalte, abox->gib_wert());
}

CPseudoEdit::CPseudoEdit(const CKostenSpinBoxDelegate* delegate, QWidget* parent)
    : QWidget(parent), fdelegate(delegate)
{
}

CPseudoEdit::~CPseudoEdit() = default;

// ---------------------------------------------------------------------------
// Replacement object

int waehle_ersatzobjekt(CKostenTableModel* tabelle, CKostenZeile* zeile)
{
    // The choice itself ends up in fersatzkey. The return value is the row's fersatz_id, which
    // nothing here changes, or -1 when an argument is null.
    if (!tabelle || !zeile) return -1;
    CBasisMengeObject quelle;
    for (int i = 0; i < tabelle->gib_anzahl_zeilen(); ++i) {
        const CKostenZeile* z = tabelle->gib_zeile(i);
        // The first row whose key fits the given one sets the voltage group and the kind for the
        // offer. If none fits, quelle keeps its default key.
        if (z && z->fart.fschluessel.passt_zu(zeile->fart.fschluessel)) {
            quelle = z->fart;
            break;
        }
    }
    const CBasisMengeKey& q = quelle.fschluessel;
    CAuswahl_mitFilter::CTextMap angebot;
    CAuswahl_mitFilter::CTextMap vorauswahl;
    // The bare access creates an entry with empty text, so the present replacement is preselected;
    // its text follows once the offer is known.
    if (zeile->fersatzkey.fclass != NICHT_GESETZT) vorauswahl[CQString(schluesseltext(zeile->fersatzkey))];
    for (int i = 0; i < tabelle->gib_anzahl_zeilen(); ++i) {
        const CKostenZeile* z = tabelle->gib_zeile(i);
        if (!z) continue;
        const CBasisMengeKey& k = z->fart.fschluessel;
        // A replacement must have the same voltage group, be of class 3 or 4 and differ in kind
        // from the source. The map keeps one entry per kind, however many rows share it.
        if (k.fnetzschluessel.spgruppe != q.fnetzschluessel.spgruppe) continue;
        if (k.fclass != 3 && k.fclass != 4) continue;
        if (gleiche_art(k, q)) continue;
        QString text = QString(gib_spannungsgruppe_text(k.fnetzschluessel.spgruppe)) + QLatin1Char(' ') +
                       z->fart.gib_klassentext();
        if (z->fart.fmit_subclass) text += QLatin1Char(' ') + z->fart.gib_unterklassentext();
        if (z->fart.fmit_typ1) text += QLatin1Char(' ') + z->fart.gib_typ1text();
        if (z->fart.fmit_typ2) text += QLatin1Char(' ') + z->fart.gib_typ2text();
        const CQString schluessel(schluesseltext(k));
        angebot[schluessel] = CQString(text);
        if (gleiche_art(zeile->fersatzkey, k)) vorauswahl[schluessel] = CQString(text);
    }
    // Preselected keys carry the text of their entry.
    for (auto& [schluessel, text] : vorauswahl)
        if (text.isEmpty() && angebot.count(schluessel)) text = angebot[schluessel];

    CAuswahl_mitFilter dialog(gib_hauptwidget(), CQString("docDlg"));
    dialog.setWindowTitle(tr("Auswahl Ersatzobjekt"));
    dialog.zeige_filter(false);
    dialog.zeige_spalte(-1);
    dialog.setze_ueberschrift(CQString("Kennung"), 0, 100);
    dialog.setze_ueberschrift(CQString("Netzobjekt"), 1, 400);
    dialog.setze_vorauswahl(vorauswahl);
    dialog.setze_daten(angebot);
    if (dialog.exec() == QDialog::Accepted && !dialog.gib_schluessel().isEmpty()) {
        const QStringList teile = QString(dialog.gib_schluessel()).split(QLatin1Char(';'));
        // The row is touched only after an accepted dialog with a complete four-part key. On
        // cancel, or with nothing selected, the earlier replacement stays.
        if (teile.size() == 4) {
            zeile->fersatzkey.fclass = teile[0].toUInt();
            zeile->fersatzkey.fsubclass = teile[1].toUInt();
            zeile->fersatzkey.ftyp1 = teile[2].toUInt();
            zeile->fersatzkey.ftyp2 = teile[3].toUInt();
        }
    }
    return zeile->fersatz_id;
}

QString ersatzobjekt_text(const CKostenTableModel*, const CKostenZeile* zeile)
{
    QString text = tr("fehlende Angabe Ersatzobjekt");
    if (!zeile) return text;
    const CBasisMengeObject o = ersatz_objekt(*zeile);
    const CBasisMengeKey& k = zeile->fersatzkey;
    if (k.fclass == NICHT_GESETZT) return text;
    text = o.gib_klassentext();
    // A class without a text still shows its number: class 7 reads "Klasse 7 (?)", which
    // ersatzobjekt_farbe colours red like a missing entry.
    if (text.isEmpty()) text = QStringLiteral("Klasse %1 (?)").arg(k.fclass);
    auto haenge_an = [&text](bool gilt, const CQString& teil) {
        // A level is appended when the object uses it and has a text for it, so no double blanks
        // appear.
        if (gilt && !teil.isEmpty()) text += QLatin1Char(' ') + teil;
    };
    haenge_an(o.fmit_subclass, o.gib_unterklassentext());
    haenge_an(o.fmit_typ1, o.gib_typ1text());
    haenge_an(o.fmit_typ2, o.gib_typ2text());
    return text;
}

QColor ersatzobjekt_farbe(const CKostenTableModel*, const CKostenZeile* zeile)
{
    // Black needs both a chosen class and a known class text, the two conditions under which
    // ersatzobjekt_text gives a proper name.
    if (zeile && zeile->fersatzkey.fclass != NICHT_GESETZT && !ersatz_objekt(*zeile).gib_klassentext().isEmpty())
        return QColor(Qt::black);
    return QColor(Qt::red);
}
