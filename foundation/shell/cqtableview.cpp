#include "foundation/shell/cqtableview.h"

#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ctablemodell.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextStream>

CQTableView::CQTableView(QWidget* parent, const int& spaltenzahl)
    : QTableView(parent), fspaltenzahl(spaltenzahl)
{
    qRegisterMetaType<CQTableView*>("CQTableView*");
    feigenes_datenmodell = new QStandardItemModel(0, qMax(0, spaltenzahl), this);
    feigenes_sortiermodell = new QSortFilterProxyModel(this);
    feigenes_sortiermodell->setSourceModel(feigenes_datenmodell);
    feigenes_sortiermodell->setDynamicSortFilter(false);
    setModel(feigenes_sortiermodell);
    fdatenmodell = feigenes_datenmodell;
    fsortiermodell = feigenes_sortiermodell;

    fkopfzeile = horizontalHeader();
    fzeilenkopf = verticalHeader();
    fkopfzeile->setSectionResizeMode(QHeaderView::Interactive);
    fzeilenkopf->setDefaultSectionSize(20);
    fzeilenkopf->setSectionResizeMode(QHeaderView::Fixed);
    fzeilenkopf->hide();

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(true);

    connect(this, &QAbstractItemView::pressed, this, &CQTableView::PitemPressed);
}

CQTableView::~CQTableView()
{
    qDeleteAll(fzeilenobjekte);
    fzeilenobjekte.clear();
}

void CQTableView::setze_modelle(QAbstractItemModel* datenmodell, QSortFilterProxyModel* sortiermodell)
{
    if (datenmodell != nullptr)
        fdatenmodell = datenmodell;
    fsortiermodell = sortiermodell;
    setModel(sortiermodell);
}

void CQTableView::PitemPressed(const QModelIndex& index)
{
    if (index.isValid())
        fletzter_index = index;
}

void CQTableView::fuege_spalte_an(const CQString& kopftext, const int& breite)
{
    if (fdatenmodell == nullptr)
        return;
    fdatenmodell->insertColumns(fdatenmodell->columnCount(), 1);
    fdatenmodell->setHeaderData(fspaltenzahl, Qt::Horizontal, QString(kopftext), Qt::EditRole);
    fspaltenbreiten.append(breite);
    ++fspaltenzahl;
}

void CQTableView::setze_spalte(int spalte, const CQString& kopftext, const int& breite)
{
    if (fdatenmodell == nullptr || spalte < 0 || spalte >= fspaltenzahl)
        return;
    fdatenmodell->setHeaderData(spalte, Qt::Horizontal, QString(kopftext), Qt::EditRole);
    fspaltenbreiten.append(breite);
}

void CQTableView::setze_spaltenausrichtung(int spalte, int ausrichtung)
{
    if (spalte < fspaltenzahl)
        fspaltenausrichtungen.append(qMakePair(spalte, ausrichtung));
}

void CQTableView::verberge_spalte(int spalte) { hideColumn(spalte); }

void CQTableView::setze_tooltip(const CQString& text) { setToolTip(text); }

void CQTableView::setze_spaltenbreiten()
{
    fbeschaeftigt = true;
    show();
    for (int i = 0; i < fspaltenzahl && i < fspaltenbreiten.size(); ++i) {
        if (fspaltenbreiten.at(i) >= 0) {
            fkopfzeile->setSectionResizeMode(i, QHeaderView::Interactive);
            fkopfzeile->resizeSection(i, fspaltenbreiten.at(i));
        }
    }
    passe_spaltenbreiten_an(false);
    if (fauswahlzeile >= 0)
        waehle_quellzeile(fauswahlzeile);
    fbeschaeftigt = false;
}

void CQTableView::passe_spaltenbreiten_an(const bool& feste_breiten)
{
    hide();
    bool eine_breite = false;
    for (int i = 0; i < fspaltenzahl; ++i) {
        sizeHintForColumn(i);
        const int hinweis = fkopfzeile->sectionSizeHint(i);
        if (i >= fspaltenbreiten.size())
            continue;
        eine_breite = true;
        const int breite = fspaltenbreiten.at(i);
        if (breite >= 0) {
            if (feste_breiten)
                fkopfzeile->resizeSection(i, breite);
        } else if (breite == -2) {
            fkopfzeile->resizeSection(i, hinweis);
        } else {
            resizeColumnToContents(i);
        }
    }
    if (!eine_breite)
        resizeColumnsToContents();
    show();
}

void CQTableView::setze_sortierindikator(int spalte)
{
    if (fsortiermodell == nullptr)
        return;
    if (spalte < 0)
        spalte = fsortiermodell->sortColumn();
    const Qt::SortOrder ordnung = spalte >= 1 ? fsortiermodell->sortOrder() : Qt::AscendingOrder;
    fkopfzeile->setSortIndicator(spalte, ordnung);
    fkopfzeile->setSortIndicatorShown(true);
}

void CQTableView::loesche_alles()
{
    loesche_alle_zeilen();
    if (fdatenmodell != nullptr && fspaltenzahl > 0)
        fdatenmodell->removeColumns(0, qMin(fspaltenzahl, fdatenmodell->columnCount()));
    fspaltenzahl = 0;
    fspaltenbreiten.clear();
}

int CQTableView::fuege_zeile_an(const QList<QVariant>& werte, const bool& auswaehlen,
                                const bool& hervorheben)
{
    if (fdatenmodell == nullptr)
        return 0;
    fdatenmodell->insertRows(fdatenmodell->rowCount(), 1);
    const int r = fdatenmodell->rowCount() - 1;
    for (int i = 0; i < werte.size() && i < fspaltenzahl; ++i) {
        const QModelIndex zelle = fdatenmodell->index(r, i);
        fdatenmodell->setData(zelle, werte.at(i), Qt::EditRole);
        for (const auto& paar : fspaltenausrichtungen)
            if (paar.first == i)
                fdatenmodell->setData(zelle, paar.second, Qt::TextAlignmentRole);
    }
    if (auswaehlen) {
        fauswahlspalte = 0;
        fauswahlzeile = r;
        // The dependable selection is made through the proxy by
        // setze_spaltenbreiten; select the mapped row now as well.
        waehle_quellzeile(r);
    }
    if (hervorheben) {
        QColor farbe(Qt::red);
        const QString name = gib_einstellung(CQString("/Privat/Farbe_Text_markiert")).toString();
        const QColor gelesen(name);
        if (!name.isEmpty() && gelesen.isValid())
            farbe = gelesen;
        for (int i = 0; i < fdatenmodell->columnCount(); ++i)
            fdatenmodell->setData(fdatenmodell->index(r, i), farbe, Qt::ForegroundRole);
    }
    return r;
}

int CQTableView::fuege_zeile_mit_daten_an(const QList<QVariant>& werte, CTabellenZeile* zeilenobjekt,
                                          const bool& auswaehlen, const bool& hervorheben)
{
    if (zeilenobjekt != nullptr)
        fzeilenobjekte.append(zeilenobjekt);
    return fuege_zeile_an(werte, auswaehlen, hervorheben);
}

void CQTableView::loesche_alle_zeilen()
{
    if (fdatenmodell != nullptr && fdatenmodell->rowCount() > 0)
        fdatenmodell->removeRows(0, fdatenmodell->rowCount());
    qDeleteAll(fzeilenobjekte);
    fzeilenobjekte.clear();
}

void CQTableView::entferne_zeile(int zeile)
{
    if (fdatenmodell != nullptr)
        fdatenmodell->removeRows(zeile, 1);
}

QVariant CQTableView::gib_zellwert(int zeile, int spalte) const
{
    if (fsortiermodell == nullptr)
        return QVariant();
    const QModelIndex quelle = fsortiermodell->mapToSource(fsortiermodell->index(zeile, spalte));
    return quelle.isValid() ? quelle.data(Qt::DisplayRole) : QVariant();
}

QVariant CQTableView::gib_zellwert(const QModelIndex& index, int spalte) const
{
    return gib_zellwert(index.row(), spalte);
}

void CQTableView::setze_zellwert(int zeile, int spalte, const QVariant& wert)
{
    if (fsortiermodell == nullptr || fdatenmodell == nullptr)
        return;
    const QModelIndex quelle = fsortiermodell->mapToSource(fsortiermodell->index(zeile, spalte));
    if (quelle.isValid())
        fdatenmodell->setData(quelle, wert, Qt::EditRole);
}

QModelIndex CQTableView::gib_index(int zeile) const
{
    return fsortiermodell != nullptr ? fsortiermodell->index(zeile, 0) : QModelIndex();
}

int CQTableView::gib_proxyzeile(int quellzeile) const
{
    if (fdatenmodell == nullptr)
        return -1;
    const QModelIndex quelle = fdatenmodell->index(quellzeile, 0);
    if (!quelle.isValid())
        return -1;
    if (fsortiermodell == nullptr)
        return quellzeile;
    const QModelIndex ziel = fsortiermodell->mapFromSource(quelle);
    return ziel.isValid() ? ziel.row() : -1;
}

void CQTableView::waehle_zeile(int zeile, const bool& auswahl_loeschen)
{
    if (fsortiermodell == nullptr || fdatenmodell == nullptr || selectionModel() == nullptr)
        return;
    if (auswahl_loeschen)
        selectionModel()->clearSelection();
    const QModelIndex von = fsortiermodell->index(zeile, 0);
    const QModelIndex bis = fsortiermodell->index(zeile, qMax(0, fspaltenzahl - 1));
    selectionModel()->select(QItemSelection(von, bis), QItemSelectionModel::Select);
    for (int s = 0; s < fsortiermodell->columnCount(); ++s) {
        if (!isColumnHidden(s)) {
            scrollTo(fsortiermodell->index(zeile, s), QAbstractItemView::PositionAtCenter);
            break;
        }
    }
}

void CQTableView::waehle_quellzeile(const int& zeile)
{
    if (zeile < 0 || fdatenmodell == nullptr || fsortiermodell == nullptr || selectionModel() == nullptr)
        return;
    const QModelIndex quelle = fdatenmodell->index(zeile, 0);
    if (!quelle.isValid())
        return;
    const QModelIndex ziel = fsortiermodell->mapFromSource(quelle);
    if (!ziel.isValid())
        return;
    const QModelIndex bis = fsortiermodell->index(ziel.row(), qMax(0, fspaltenzahl - 1));
    selectionModel()->select(QItemSelection(ziel, bis), QItemSelectionModel::Select);
    scrollTo(ziel, QAbstractItemView::PositionAtCenter);
}

void CQTableView::markiere_alles()
{
    if (fdatenmodell == nullptr || selectionModel() == nullptr)
        return;
    const int r = qMax(0, fdatenmodell->rowCount() - 1);
    const int c = qMax(0, fdatenmodell->columnCount() - 1);
    if (fsortiermodell != nullptr) {
        // The selection model works on the proxy.
        selectionModel()->select(
            QItemSelection(fsortiermodell->index(0, 0),
                           fsortiermodell->index(qMax(0, fsortiermodell->rowCount() - 1),
                                                 qMax(0, fsortiermodell->columnCount() - 1))),
            QItemSelectionModel::Select);
        return;
    }
    selectionModel()->select(QItemSelection(fdatenmodell->index(0, 0), fdatenmodell->index(r, c)),
                             QItemSelectionModel::Select);
}

void CQTableView::kopiere_auswahl(bool mit_zeilenkoepfen)
{
    CAmisc misc;
    misc.kopiere_auswahl(this, fdatenmodell, fsortiermodell, mit_zeilenkoepfen);
}

void CQTableView::mousePressEvent(QMouseEvent* ereignis)
{
    frechte_maustaste = ereignis->button() == Qt::RightButton;
    if (!frechte_maustaste) {
        QTableView::mousePressEvent(ereignis);
        return;
    }
    fkontextposition = ereignis->globalPos();
    const QModelIndex index = indexAt(ereignis->pos());
    if (index.isValid()) {
        emit rightButtonPressed(this, index);
        QTableView::mousePressEvent(ereignis);
    } else {
        ereignis->accept();
        emit rightButtonPressed(this, index);
    }
}

void CQTableView::mouseReleaseEvent(QMouseEvent* ereignis)
{
    frechte_maustaste = ereignis->button() == Qt::RightButton;
    if (frechte_maustaste)
        fkontextposition = ereignis->globalPos();
    QTableView::mouseReleaseEvent(ereignis);
    if (frechtsklick_klickt && fletzter_index.isValid() && frechte_maustaste)
        emit clicked(fletzter_index);
}

void CQTableView::keyPressEvent(QKeyEvent* ereignis)
{
    if (fbeschaeftigt)
        return;
    switch (ereignis->key()) {
    case Qt::Key_Space:
        ereignis->accept();
        emit spacePressed();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ereignis->accept();
        emit returnPressed();
        return;
    default: QAbstractItemView::keyPressEvent(ereignis);
    }
}

CQString CQTableView::exportiere_csv(const CQString& dateiname, const QList<int>& spaltentypen,
                                     const int& nachkommastellen)
{
    QAbstractItemModel* quelle = fsortiermodell != nullptr ? static_cast<QAbstractItemModel*>(fsortiermodell)
                                                           : fdatenmodell;
    if (quelle == nullptr)
        return CQString();
    const int zeilen = quelle->rowCount();
    const int spalten = quelle->columnCount();
    CQCat::gib_instanz()->info(CQString(tr("Tabelle: %1").arg(dateiname)));

    CQIODatei datei(dateiname);
    if (!datei.oeffne(false, true, true, false, true)) {
        return CQString(QStringLiteral("Die Datei<br />'%1'<br />kann nicht angelegt werden!").arg(dateiname)
                        + QStringLiteral(" <br />%1").arg(datei.errorString()));
    }
    datei.setze_utf8(true);

    QList<int> sichtbar;
    for (int j = 0; j < spalten; ++j)
        if (!isColumnHidden(j))
            sichtbar.append(j);
    CTableModell modell(nullptr, CQString("CQTableView"));
    modell.setzeAnzahlSpalten(sichtbar.size());
    modell.setzeAnzahlReihen(zeilen);


    bool zahlspalte = false;
    for (int k = 0; k < sichtbar.size(); ++k) {
        const int j = sichtbar.at(k);
        const QString kopf = fdatenmodell != nullptr
                                 ? fdatenmodell->headerData(j, Qt::Horizontal, Qt::DisplayRole).toString()
                                 : quelle->headerData(j, Qt::Horizontal, Qt::DisplayRole).toString();
        modell.setHorizontalLabel(k, CQString(kopf), CQString());
        const int typ = j < spaltentypen.size() ? spaltentypen.at(j) : 3;
        modell.setTyp(k, typ);
        if (typ == 2)
            zahlspalte = true;
    }
    // Separator and decimal mark go to the writer: the settings are shared
    // by every thread.
    const bool dezimalkomma = zahlspalte ? QLocale::system().decimalPoint() != QLatin1Char('.')
                                         : gib_sv_csv_dezimalpunkt().gib_wert() != E_JA;

    for (int r = 0; r < zeilen; ++r) {
        for (int k = 0; k < sichtbar.size(); ++k) {
            const QVariant wert = quelle->index(r, sichtbar.at(k)).data(Qt::DisplayRole);
            switch (modell.typ(k)) {
            case 3: modell.setText(r, k, CQString(wert.toString())); break;
            case 2: modell.setWert(r, k, wert.toDouble(), 'f', nachkommastellen); break;
            case 1: modell.setWert(r, k, wert.toDouble(), 'f', 0); break;
            case 4: modell.setDateTime(r, k, wert.toDateTime()); break;
            default: break;
            }
        }
    }

    modell.schreibe_csv(*datei.gib_stream(), QStringLiteral(";"), dezimalkomma);
    datei.gib_stream()->flush();
    datei.schliesse();
    return CQString();
}

CTabellenZeile* CQTableView::neue_tabellenzeile(int zeile) { return new CTabellenZeile(this, zeile); }

CTabellenZeile::CTabellenZeile(CQTableView* ansicht, int zeile) : fansicht(ansicht), fzeile(zeile) {}

void CTabellenZeile::tabellenzeile_anlegen(CQTableView* ansicht, const CSpaltenTypen* spaltentypen,
                                           const bool& hervorheben)
{
    fansicht = ansicht;
    fspaltentypen = spaltentypen;
    fzeile = -1;
    fmarkiert = false;
    fhervorgehoben = hervorheben;
    QList<QVariant> leer;
    const int spalten = ansicht->gib_datenmodell() != nullptr ? ansicht->gib_datenmodell()->columnCount() : 0;
    for (int i = 0; i < spalten; ++i)
        leer.append(QVariant());
    fzeile = ansicht->fuege_zeile_mit_daten_an(leer, this, fmarkiert, fhervorgehoben);
}

int CTabellenZeile::typ(int spalte) const
{
    if (fspaltentypen == nullptr)
        return -1;
    for (const auto& paar : *fspaltentypen)
        if (paar.first == spalte)
            return paar.second;
    return -1;
}

void CTabellenZeile::tabellenzeile_setze_text(int spalte, const CQString& text)
{
    if (fansicht == nullptr)
        return;
    QVariant wert;
    const QLocale lokal = QLocale::system();
    switch (typ(spalte)) {
    case 2: {
        bool ok = false;
        const int zahl = text.toInt(&ok, 10);
        wert = ok ? zahl : 0;
        break;
    }
    case 6: wert = text.toDouble(); break;
    case 14: {
        QDate datum = lokal.toDate(text, QLocale::ShortFormat);
        if (!datum.isValid())
            datum = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        wert = datum;
        break;
    }
    case 15: {
        QTime zeit = lokal.toTime(text, QLocale::ShortFormat);
        if (!zeit.isValid())
            zeit = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
        wert = zeit;
        break;
    }
    case 16: {
        QDateTime zeit = lese_datum_zeit(text);
        if (!zeit.isValid())
            zeit = lokal.toDateTime(text, QLocale::ShortFormat);
        wert = zeit;
        break;
    }
    default: wert = QString(text);
    }
    // The writer keeps an item-model row; the cell access takes proxy rows.
    fansicht->setze_zellwert(fansicht->gib_proxyzeile(fzeile), spalte, wert);
}

CQString CTabellenZeile::tabellenzeile_gib_text(int spalte) const
{
    if (fansicht == nullptr)
        return CQString();
    const QVariant wert = fansicht->gib_zellwert(fansicht->gib_proxyzeile(fzeile), spalte);
    auto datum_text = [](const QDate& d) {
        return d.isValid() ? QString::asprintf("%02d.%02d.%04d", d.day(), d.month(), d.year())
                           : QStringLiteral("00.00.0000");
    };
    switch (typ(spalte)) {
    case 2: return CQString(QString::number(wert.toInt()));
    case 6: return CQString(QString::number(wert.toDouble(), 'g', 6));
    case 14: return CQString(datum_text(wert.toDate()));
    case 15: return CQString(wert.toTime().toString(QStringLiteral("HH:mm:ss")));
    case 16: {
        const QDateTime zeit = wert.toDateTime();
        return CQString(datum_text(zeit.date()) + QLatin1Char(' ')
                        + zeit.time().toString(QStringLiteral("HH:mm:ss")));
    }
    default: return CQString(wert.toString());
    }
}

void CTabellenZeile::tabellenzeile_markiere(bool markiert, const bool& auswahl_loeschen)
{
    fmarkiert = markiert;
    if (fansicht != nullptr)
        fansicht->waehle_zeile(fansicht->gib_proxyzeile(fzeile), auswahl_loeschen);
}
