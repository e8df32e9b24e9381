#include "zevav/entry/cvu_liste.h"

#include "zevav/entry/cvucanvasview.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/vu_liste_regeln.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "users/verwaltung/benannte_bilder.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"

#include <QBrush>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>

namespace {

int ausrichtung(EVuAusrichtung a)
{
    switch (a) {
    case EVuAusrichtung::Rechts: return Qt::AlignRight | Qt::AlignVCenter;
    case EVuAusrichtung::Mitte: return Qt::AlignHCenter | Qt::AlignVCenter;
    case EVuAusrichtung::Links: return Qt::AlignLeft | Qt::AlignVCenter;
    case EVuAusrichtung::Keine: break;
    }
    return 0;
}

// "/Orvesta/Gitterlinien" (default 1); only an explicit 0 hides the grid.
bool zeige_gitterlinien()
{
    const QVariant wert = gib_einstellung(CQString("/Orvesta/Gitterlinien"));
    bool ok = false;
    const int zahl = wert.toString().toInt(&ok);
    return !ok || zahl != 0;
}

}  // namespace

// ---- sort proxy ----

CVU_SortFilterProxyModel::CVU_SortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

bool CVU_SortFilterProxyModel::filterAcceptsRow(int, const QModelIndex&) const { return true; }

bool CVU_SortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QAbstractItemModel* m = sourceModel();
    return vu_zelle_kleiner(m->data(left, Qt::DisplayRole), m->data(right, Qt::DisplayRole), ist_zeitformat_sekunden());
}

SVuListeAnbindung& gib_vu_liste_anbindung()
{
    static SVuListeAnbindung a;
    return a;
}

// ---- the list ----

CVU_liste::CVU_liste(QWidget* parent, const CQString& name, Qt::WindowFlags flags, CStoerung* stoerung,
                     QWidget* container, QWidget* erfassung)
    : CWidget(parent, name, flags), fparent(parent), fstoerung(stoerung), fcontainer(container),
      ferfassung(erfassung)
{
    setObjectName(name);
    erzeuge_tabelle();
}

CVU_liste::~CVU_liste() = default;

bool CVU_liste::ist_editierbar() const { return feditierbar && fstoerung && !fstoerung->ist_schreibgeschuetzt(); }

void CVU_liste::erzeuge_tabelle()
{
    ftabelle = new CQTableView(fparent, 0);
    ftabelle->setObjectName(QStringLiteral("VU-Tabelle"));
    ftabelle->setze_rechtsklick_klickt(true);
    ftabelle->setToolTip(tr("Strg+C: markierten Bereich in Pastebuffer kopieren"));
    ftabelle->setShowGrid(zeige_gitterlinien());
    ftabelle->verticalHeader()->hide();
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ftabelle->setSelectionMode(QAbstractItemView::MultiSelection);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    fspaltenkopf = ftabelle->horizontalHeader();
    fzeilenkopf = ftabelle->verticalHeader();
    fspaltenkopf->setStretchLastSection(false);
    fspaltenkopf->setSectionResizeMode(QHeaderView::Interactive);
    fzeilenkopf->setSectionResizeMode(QHeaderView::Fixed);
    fspaltenanzahl = 6;
    ftabelle->setMinimumSize(473, 10);

    fmodell = new QStandardItemModel(1, 50, this);
    fproxy = new CVU_SortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    fproxy->setDynamicSortFilter(false);
    ftabelle->setze_modelle(fmodell, fproxy);

    if (fparent) {
        auto* gitter = qobject_cast<QGridLayout*>(fparent->layout());
        if (!gitter && !fparent->layout()) {
            gitter = new QGridLayout(fparent);
            gitter->setSpacing(0);
            gitter->setContentsMargins(0, 0, 0, 0);
        }
        if (gitter)
            gitter->addWidget(ftabelle, 0, 0);
        else
            fparent->layout()->addWidget(ftabelle);
    }

    fmit_trafodaten = 0;
    if (gib_ovmisc_kundenversion() == 2 && fstoerung) {
        // 1 outside medium voltage or when a stage carries a municipality key.
        fmit_trafodaten = fstoerung->ist_mittelspannung() ? 0 : 1;
        for (const CVersorgungsstufen* v : fstoerung->gib_versorgungsstufen())
            if (!v->gib_gemeindeschluessel().isEmpty()) fmit_trafodaten = 1;
    }

    setze_spalten();
    aktualisiere(nullptr);

    connect(ftabelle, &QAbstractItemView::clicked, this, &CVU_liste::itemSelected);
    connect(ftabelle, &QAbstractItemView::doubleClicked, this, &CVU_liste::activatedSelected);
    auto* kopieren = new QShortcut(QKeySequence(tr("Ctrl+C", "Copy"), QKeySequence::NativeText), ftabelle);
    kopieren->setContext(Qt::WindowShortcut);
    connect(kopieren, &QShortcut::activated, this, &CVU_liste::Slot_fcopy);
}

void CVU_liste::setze_spalten()
{
    const std::vector<SVuSpalte> spalten =
        fstoerung ? gib_vu_spalten(*fstoerung, fmit_trafodaten) : std::vector<SVuSpalte>();
    const int anzahl = 1 + static_cast<int>(spalten.size());
    if (fmodell->columnCount() < anzahl) fmodell->setColumnCount(anzahl);
    fmodell->setHeaderData(0, Qt::Horizontal, QString());
    int spalte = 1;
    for (const SVuSpalte& s : spalten) {
        fmodell->setHeaderData(spalte, Qt::Horizontal, s.kopf);
        if (!s.tooltip.isEmpty()) fmodell->setHeaderData(spalte, Qt::Horizontal, s.tooltip, Qt::ToolTipRole);
        // A width is a minimum: the section grows to its header text.
        if (s.breite >= 0)
            fspaltenkopf->resizeSection(spalte, std::max(s.breite, fspaltenkopf->sectionSizeHint(spalte)));
        ++spalte;
    }
    fmodell->setColumnCount(anzahl);
    fspaltenanzahl = anzahl;
    fspalte_beginn = 1 + gib_vu_beginn_index(spalten);
    ftabelle->setSortingEnabled(true);
    const int sortspalte = fproxy->sortColumn();
    fspaltenkopf->setSortIndicator(sortspalte, sortspalte < 1 ? Qt::AscendingOrder : fproxy->sortOrder());
}

void CVU_liste::aktualisiere(CVersorgungsstufen* stufe)
{
    if (!fstoerung) return;
    const bool kunde1 = gib_ovmisc_kundenversion() == 1;
    ftabelle->setColumnHidden(0, !kunde1);
    bool neu = !fstoerung->ist_schreibgeschuetzt();
    if (stufe) {
        const unsigned pos = fstoerung->gib_versorgungsstufe_sortiert_position(stufe);
        if (pos == 0 || pos == 4294967295u) return;
        AuswahlBeenden();
        fauswahl.push_back(stufe);
    }
    if (ferstfuellung) {
        neu = true;
        ferstfuellung = false;
    }
    if (neu) {
        fmodell->removeRows(0, fmodell->rowCount());
        fzeilenstufen.clear();
        const std::vector<CVersorgungsstufen*> stufen = fstoerung->gib_versorgungsstufen_sortiert();
        const int n = static_cast<int>(stufen.size());
        fmodell->insertRows(0, n);
        const std::vector<SVuSpalte> spalten = gib_vu_spalten(*fstoerung, fmit_trafodaten);
        for (int r = 0; r < n; ++r) {
            CVersorgungsstufen* v = stufen[static_cast<size_t>(r)];
            fzeilenstufen[static_cast<unsigned>(r)] = v;
            int spalte = 1;
            for (const SVuSpalte& s : spalten) {
                if (spalte >= fmodell->columnCount()) break;
                const QVariant wert = s.zelle(*v, r + 1);
                if (wert.isValid()) {
                    const QModelIndex i = fmodell->index(r, spalte);
                    fmodell->setData(i, wert, Qt::EditRole);
                    if (s.ausrichtung != EVuAusrichtung::Keine)
                        fmodell->setData(i, ausrichtung(s.ausrichtung), Qt::TextAlignmentRole);
                }
                ++spalte;
            }
            const QBrush pinsel(v->ist_status() ? Qt::black : Qt::red, Qt::SolidPattern);
            for (int c = 0; c < fspaltenanzahl && c < fmodell->columnCount(); ++c)
                fmodell->setData(fmodell->index(r, c), pinsel, Qt::ForegroundRole);
        }
        for (int r = 0; r < n; ++r) ftabelle->setRowHeight(r, 20);
        if (fspalte_beginn > 0) {
            ftabelle->resizeColumnToContents(fspalte_beginn);
            ftabelle->resizeColumnToContents(fspalte_beginn + 1);
        }
    }
    if (fauswahl.empty()) return;
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    bool erste = true;
    for (CVu_base* gewaehlt : fauswahl) {
        for (int r = 0; r < fmodell->rowCount(); ++r) {
            const auto it = fzeilenstufen.find(static_cast<unsigned>(r));
            if (it == fzeilenstufen.end() || it->second != gewaehlt) continue;
            const QModelIndex p = fproxy->mapFromSource(fmodell->index(r, 0));
            if (!p.isValid()) continue;
            auswahl->select(QItemSelection(fproxy->index(p.row(), 0),
                                           fproxy->index(p.row(), fmodell->columnCount() - 1)),
                            QItemSelectionModel::Select);
            if (erste) ftabelle->scrollTo(p, QAbstractItemView::EnsureVisible);
            erste = false;
        }
    }
}

CVersorgungsstufen* CVU_liste::gib_stufe_der_zeile(int proxyzeile) const
{
    const QModelIndex q = fproxy->mapToSource(fproxy->index(proxyzeile, 0));
    if (!q.isValid()) return nullptr;
    const auto it = fzeilenstufen.find(static_cast<unsigned>(q.row()));
    if (it == fzeilenstufen.end()) return nullptr;
    // A list that was not rebuilt may still show a stage the fault has
    // removed: only live stages are compared with it.
    const CVu_base* gezeigt = it->second;
    for (CVersorgungsstufen* v : fstoerung->gib_versorgungsstufen())
        if (static_cast<const CVu_base*>(v) == gezeigt) return v;
    return nullptr;
}

std::vector<CVersorgungsstufen*> CVU_liste::gib_markierte_stufen() const
{
    std::vector<CVersorgungsstufen*> stufen;
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    for (int z = 0; z < fmodell->rowCount(); ++z) {
        if (!auswahl->rowIntersectsSelection(z, QModelIndex())) continue;
        if (CVersorgungsstufen* v = gib_stufe_der_zeile(z)) stufen.push_back(v);
    }
    return stufen;
}

void CVU_liste::Slot_fcopy()
{
    ftabelle->kopiere_auswahl(false);
    ftabelle->clearSelection();
}

void CVU_liste::itemSelected(const QModelIndex& index)
{
    fauswahl.clear();
    if (!index.isValid()) return;
    if (ftabelle->ist_rechte_maustaste()) zeige_kontextmenue();
}

void CVU_liste::activatedSelected(const QModelIndex& index)
{
    if (!index.isValid()) return;
    oeffne_stufenmaske(index);
}

QMenu* CVU_liste::erzeuge_kontextmenue()
{
    auto* menue = new QMenu(this);
    fauswahl.clear();
    int n = 0;
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    for (int z = 0; z < fmodell->rowCount(); ++z) {
        if (!auswahl->rowIntersectsSelection(z, QModelIndex())) continue;
        ++n;
        if (CVersorgungsstufen* v = gib_stufe_der_zeile(z)) fauswahl.push_back(v);
    }
    const bool editierbar = ist_editierbar();
    const bool oe = ist_oesterreich_variante();
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool modusregel = fstoerung && fstoerung->gilt_modusregel(false);
    auto eintrag = [&](const QString& text, const QString& tip, void (CVU_liste::*slot)(), const QIcon* icon = nullptr) {
        CAction* a = icon ? new CAction(*icon, text, menue) : new CAction(text, menue);
        if (!tip.isEmpty()) a->setStatusTip(tip);
        connect(a, &QAction::triggered, this, slot);
        menue->addAction(a);
    };
    const QIcon kreuz = gib_icon_minicross();
    if (n == 1 && editierbar) {
        eintrag(tr("Lösche"), tr("Lösche Versorgungsstufe"), &CVU_liste::LoescheVUStufe, &kreuz);
        eintrag(tr("Setzen auf Relevant"), tr("Setzen auf Relevant"), &CVU_liste::RelevantVUStufe);
        eintrag(tr("Setzen auf Nicht Relevant"), tr("Setzen auf NICHT Relevant"), &CVU_liste::NichtRelevantVUStufe);
        if (oe) {
            eintrag(tr("Setzen auf MS-MS-Trafo"), tr("Setzen auf MS-MS-Trafo"), &CVU_liste::LVTrafoVUStufe);
            eintrag(tr("Setzen auf NICHT MS-MS-Trafo"), tr("Setzen auf NICHT MS-MS-Trafo"),
                    &CVU_liste::ONTrafoVUStufe);
        } else {
            eintrag(tr("Setzen auf LV-Trafo"), tr("Setzen auf LV-Trafo"), &CVU_liste::LVTrafoVUStufe);
            eintrag(tr("Setzen auf ON-Trafo"), tr("Setzen auf ON-Trafo (nicht LV-Trafo)"), &CVU_liste::ONTrafoVUStufe);
            if (modusregel)
                eintrag(tr("Setzen auf WV-Trafo"), tr("Setzen auf WV-Trafo (nicht LV-Trafo/ONT-Trafo)"),
                        &CVU_liste::WVTrafoVUStufe);
        }
    }
    if (n == 1) eintrag(tr("Maske"), tr("Aufschalten Versorgungsstufe"), &CVU_liste::MaskeVUStufe);
    if (n > 1 && editierbar) {
        eintrag(tr("Löschen"), tr("Lösche Versorgungsstufen"), &CVU_liste::LoescheVUStufen, &kreuz);
        eintrag(tr("Setzen auf Relevant"), tr("Setzen auf Relevant"), &CVU_liste::RelevantVUStufen);
        eintrag(tr("Setzen auf Nicht Relevant"), tr("Setzen auf NICHT Relevant"), &CVU_liste::NichtRelevantVUStufen);
        if (oe) {
            eintrag(tr("Setzen auf MS-MS-Trafo"), tr("Setzen auf MS-MS-Trafo"), &CVU_liste::LVTrafoVUStufen);
            eintrag(tr("Setzen auf NICHT MS-MS-Trafo"), tr("Setzen auf NICHT MS-MS-Trafo (nicht LV-Trafo)"),
                    &CVU_liste::ONTrafoVUStufen);
            eintrag(tr("Setzen Werte MIT Überschreiben Altdaten"),
                    tr("Alle markierten VU mit Muster vorbelegen - bereits vorhandene Daten werden ÜBERSCHRIEBEN"),
                    &CVU_liste::VADRO_Werte1);
            eintrag(tr("Setzen Werte ohne Überschreiben Altdaten"),
                    tr("Alle markierten VU mit Muster vorbelegen - bereits vorhandene Daten werden NICHT "
                       "überschrieben"),
                    &CVU_liste::VADRO_Werte2);
        } else {
            eintrag(tr("Setzen auf LV-Trafo"), tr("Setzen auf LV-Trafo"), &CVU_liste::LVTrafoVUStufen);
            eintrag(tr("Setzen auf ON-Trafo"), tr("Setzen auf ON-Trafo (nicht LV-Trafo)"),
                    &CVU_liste::ONTrafoVUStufen);
            if (modusregel)
                eintrag(tr("Setzen auf WV-Trafo"), tr("Setzen auf WV-Trafo (nicht LV-Trafo/ONT-Trafo)"),
                        &CVU_liste::WVTrafoVUStufen);
        }
        if (kv == 1 || kv == 2) {
            eintrag(tr("Setzen Werte mit Überschreiben Altdaten"),
                    kv == 1 ? tr("Setzen V.ADRO spez. Werte mit Überschreiben Altdaten") : QString(),
                    &CVU_liste::VADRO_Werte1);
            eintrag(tr("Setzen Werte ohne Überschreiben Altdaten"),
                    kv == 1 ? tr("Setzen V.ADRO spez. Werte ohne Überschreiben Altdaten") : QString(),
                    &CVU_liste::VADRO_Werte2);
        }
    }
    eintrag(tr("Beenden"), tr("Auswahl beenden"), &CVU_liste::AuswahlBeenden);
    return menue;
}

void CVU_liste::zeige_kontextmenue()
{
    QMenu* menue = erzeuge_kontextmenue();
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(ftabelle->gib_kontextposition());
}

bool CVU_liste::frage(const QString& text)
{
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, this);
    QPushButton* ja = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void CVU_liste::AuswahlBeenden()
{
    ftabelle->clearSelection();
    fauswahl.clear();
}

void CVU_liste::setze_merkmal(const CQString& wort, const QVariant& wert)
{
    if (!ist_editierbar()) return;
    const bool historie = gib_kundenversion() == 2;
    for (CVersorgungsstufen* v : gib_markierte_stufen()) {
        std::unique_ptr<CVersorgungsstufen> vorher;
        if (historie) vorher = std::make_unique<CVersorgungsstufen>(v->gib_eigentuemer(), *v);
        if (wort == QLatin1String("relevant"))
            v->setze_vdnrelevant(wert.toBool());
        else if (wort == QLatin1String("trons"))
            v->setze_vutyp_0();
        else if (wort == QLatin1String("trkunde"))
            v->setze_vutyp_1();
        else if (wort == QLatin1String("trwv"))
            v->setze_vutyp_2();
        if (vorher) v->protokolliere_aenderungen(*vorher);
    }
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
    aktualisiere(nullptr);
    melde_aenderung();
}

void CVU_liste::RelevantVUStufe() { setze_merkmal(CQString("relevant"), true); }
void CVU_liste::NichtRelevantVUStufe() { setze_merkmal(CQString("relevant"), false); }
void CVU_liste::ONTrafoVUStufe() { setze_merkmal(CQString("trons"), false); }
void CVU_liste::LVTrafoVUStufe() { setze_merkmal(CQString("trkunde"), false); }
void CVU_liste::WVTrafoVUStufe() { setze_merkmal(CQString("trwv"), false); }

void CVU_liste::LoescheVUStufe()
{
    if (!ist_editierbar()) return;
    fauswahl.clear();
    const bool historie = gib_kundenversion() == 2;
    for (CVersorgungsstufen* v : gib_markierte_stufen()) {
        try {
            if (historie) v->protokolliere_neu_oder_entfernt(false);
            fstoerung->entferne_versorgungsstufe(v, false);
        } catch (const CQFehler&) {
            // Not (any longer) one of the fault's stages: the next row.
        }
    }
    aktualisiere(nullptr);
    melde_aenderung();
}

void CVU_liste::LoescheVUStufen()
{
    if (!ist_editierbar()) return;
    frage(tr("Markierte Stufe(n) löschen?")) ? LoescheVUStufe() : AuswahlBeenden();
}

void CVU_liste::RelevantVUStufen()
{
    if (!ist_editierbar()) return;
    frage(tr("Markierte Stufe(n) auf 'Relevant' setzen?")) ? RelevantVUStufe() : AuswahlBeenden();
}

void CVU_liste::NichtRelevantVUStufen()
{
    if (!ist_editierbar()) return;
    frage(tr("Markierte Stufe(n) auf NICHT 'Relevant' setzen?")) ? NichtRelevantVUStufe() : AuswahlBeenden();
}

void CVU_liste::ONTrafoVUStufen()
{
    if (!ist_editierbar()) return;
    const QString text = ist_oesterreich_variante() ? tr("Markierte Stufe(n) auf NICHT MS-MS-Trafo setzen?")
                                                    : tr("Markierte Stufe(n) auf ON-Trafo (nicht LV-Trafo) setzen?");
    frage(text) ? ONTrafoVUStufe() : AuswahlBeenden();
}

void CVU_liste::LVTrafoVUStufen()
{
    if (!ist_editierbar()) return;
    const QString text = ist_oesterreich_variante() ? tr("Markierte Stufe(n) auf MS-MS-Trafo setzen?")
                                                    : tr("Markierte Stufe(n) auf LV-Trafo setzen?");
    frage(text) ? LVTrafoVUStufe() : AuswahlBeenden();
}

void CVU_liste::WVTrafoVUStufen()
{
    if (!ist_editierbar()) return;
    frage(tr("Markierte Stufe(n) auf Weiterverteiler-Trafo setzen?")) ? WVTrafoVUStufe() : AuswahlBeenden();
}

void CVU_liste::oeffne_dialog(CVersorgungsstufen* stufe, const QString& titel)
{
    const auto& dialog = gib_unterbrechungsdienste().zeige_stufendialog;
    if (!dialog) {
        QMessageBox::information(this, gib_programmname(), tr("Die Maske der Versorgungsstufe ist nicht verfügbar."));
        return;
    }
    dialog(this, titel, fstoerung, stufe, fcontainer, ferfassung, false);
}

void CVU_liste::oeffne_stufenmaske(const QModelIndex& index)
{
    fauswahl.clear();
    const QModelIndex q = fproxy->mapToSource(index);
    if (!q.isValid()) return;
    CVersorgungsstufen* v = gib_stufe_der_zeile(index.row());
    if (!v) return;
    oeffne_dialog(v, tr("Versorgungsstufe modifizieren"));
}

void CVU_liste::MaskeVUStufe()
{
    const std::vector<CVersorgungsstufen*> stufen = gib_markierte_stufen();
    if (stufen.empty()) return;
    oeffne_dialog(stufen.front(), tr("Versorgungsstufe modifizieren"));
}

void CVU_liste::setze_musterwerte(bool ueberschreiben)
{
    if (!ist_editierbar()) return;
    const bool historie = gib_kundenversion() == 2;
    // The pattern is no stage of the fault: its own times are cleared
    // directly, so that nothing of the fault follows them.
    CVersorgungsstufen muster(fstoerung);
    std::unique_ptr<CVersorgungsstufen> vorher;
    if (historie) vorher = std::make_unique<CVersorgungsstufen>(fstoerung, muster);
    const auto& dialog = gib_unterbrechungsdienste().zeige_stufendialog;
    if (!dialog) {
        QMessageBox::information(this, gib_programmname(), tr("Die Maske der Versorgungsstufe ist nicht verfügbar."));
        return;
    }
    dialog(this, tr("Alle Versorgungsstufen modifizieren"), fstoerung, &muster, fcontainer, ferfassung, false);
    // The pattern carries times only when the user asked for them.
    const SVuListeAnbindung& a = gib_vu_liste_anbindung();
    if (a.gib_ohne_endzeit && a.gib_ohne_endzeit()) muster.setze_ende_direkt(CZeitVDN());
    if (!a.gib_mit_zeiten || !a.gib_mit_zeiten()) {
        muster.setze_beginn_direkt(CZeitVDN());
        muster.setze_ende_direkt(CZeitVDN());
    }
    if (!frage(tr("Markierte Stufe(n) modifizieren?"))) {
        AuswahlBeenden();
        return;
    }
    for (CVu_base* ziel : fauswahl) {
        // A stage the dialog removed meanwhile is skipped.
        auto* v = static_cast<CVersorgungsstufen*>(ziel);
        const unsigned pos = fstoerung->gib_versorgungsstufe_position(v);
        if (pos == 0 || pos == 0xFFFFFFFFu) continue;
        v->uebernehme_werte(muster, ueberschreiben);
    }
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
    aktualisiere(nullptr);
    melde_aenderung();
    if (vorher) muster.protokolliere_aenderungen(*vorher);
}

void CVU_liste::VADRO_Werte1() { setze_musterwerte(true); }
void CVU_liste::VADRO_Werte2() { setze_musterwerte(false); }

void CVU_liste::melde_aenderung()
{
    const auto& melde = gib_vu_liste_anbindung().melde_aenderung;
    if (melde && fstoerung) melde(fcontainer, ferfassung, gib_vu_erwarteter_modus(*fstoerung));
}

void registriere_vu_liste()
{
    SUnterbrechungsDienste& d = gib_unterbrechungsdienste();
    d.erzeuge_vu_liste = [](QWidget* eltern, const CQString& name, CStoerung* stoerung, QWidget* container,
                            QWidget* form) -> QWidget* {
        if (!stoerung) return nullptr;
        return new CVU_liste(eltern, name, Qt::WindowFlags(), stoerung, container, form);
    };
    d.aktualisiere_vu_liste = [](QWidget* liste, CVersorgungsstufen* auswahl) {
        if (auto* l = qobject_cast<CVU_liste*>(liste)) l->aktualisiere(auswahl);
    };
    d.zeige_stufengrafik = [](CStoerung* stoerung, QWidget* mdi) {
        if (stoerung) new CVUCanvasView(stoerung, mdi, CQString(), Qt::WindowFlags());
    };
}
