#include "asset/cvisualisieremenge.h"

#include "ui_mengevisualisieren.h"

#include "asset/mengen_einstellungen.h"
#include "asset/mengen_fensterhilfen.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/ctablemodell.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/vdncodes.h"

#include <QCursor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>

using namespace QtCharts;

namespace {

// A code the kind does not use reads 0 from a record and 99999999 from the
// list of object types: both mean "not used".
bool gleicher_code(uint32_t a, uint32_t b)
{
    auto unbenutzt = [](uint32_t c) { return c == 0u || c == 99999999u; };
    return a == b || (unbenutzt(a) && unbenutzt(b));
}

}  // namespace

CQChartView1::CQChartView1(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRubberBand(QChartView::RectangleRubberBand);
}

CQChartView1::CQChartView1(QWidget* parent) : QChartView(parent) {}

void CQChartView1::setze_chart(QChart* chart)
{
    setChart(chart);
    setRubberBand(QChartView::RectangleRubberBand);
}

void CQChartView1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus: chart()->zoomIn(); break;
    case Qt::Key_Minus: chart()->zoomOut(); break;
    case Qt::Key_Left: chart()->scroll(-10, 0); break;
    case Qt::Key_Right: chart()->scroll(10, 0); break;
    case Qt::Key_Up: chart()->scroll(0, 10); break;
    case Qt::Key_Down: chart()->scroll(0, -10); break;
    default: QGraphicsView::keyPressEvent(event); break;
    }
}

void CQChartView1::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    if (chart()) {
        chart()->resize(size());
        setSceneRect(chart()->geometry());
    }
}

// ---------------------------------------------------------------------------

CVisualisiereMenge::CVisualisiereMenge(QWidget* parent, const CQString& name, int id)
    : CWidget(parent, name), form(std::make_unique<Ui::ui_MengeVisualisieren>()), fid(id)
{
    einrichten();
    baue_diagramm();
}

CVisualisiereMenge::~CVisualisiereMenge()
{
    if (fmdi_fenster) {
        CQMdiSubWindow* fenster = fmdi_fenster;
        fmdi_fenster = nullptr;
        fenster->close();
    }
}

void CVisualisiereMenge::blockiere_signale(bool an) { blockSignals(an); }

void CVisualisiereMenge::zeige_fenster()
{
    fmdi_fenster = zeige_mengen_mdi_fenster(this, true);
    connect(fmdi_fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdi_fenster = nullptr; });
}

void CVisualisiereMenge::display1()
{
    hide();
    positioniere_fenster(this);
}

void CVisualisiereMenge::einrichten()
{
    form->setupUi(this);
    blockiere_signale(true);
    fspannungsebene = ist_menge_kundenversion38();
    form->gridLayout->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    form->gridLayout->setContentsMargins(rand, rand, rand, rand);

    ftabelle = ersetze_platzhaltertabelle(this, form->tableWidget, form->gridLayout);
    ftabelle->setObjectName(QStringLiteral("satz"));

    fspalten.clear();
    fspalten << tr("Netzbetreiber") << (fspannungsebene ? tr("Spannungsebene") : tr("Spannungsgruppe"))
             << tr("Objekttyp") << tr("Komponente") << (fspannungsebene ? tr("Typ") : tr("Typ1"));
    if (!fspannungsebene) fspalten << tr("Typ2");
    ftabelle->clear();
    ftabelle->setColumnCount(fspalten.size());
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fspalten);
    richte_mengentabelle_ein(ftabelle);

    flayout = nullptr;
    fansicht = nullptr;
    fchart = nullptr;
    form->scrollArea->setWidgetResizable(true);

    richte_zoomleiste_ein(form->zoomPButton, form->zoomMButton, form->posInfo);

    connect(ftabelle, SIGNAL(mouseRelease_signal()), this, SLOT(SlotmouseReleaseEvent()));
    connect(form->zoomPButton, SIGNAL(clicked()), this, SLOT(zoomin_slot()));
    connect(form->zoomMButton, SIGNAL(clicked()), this, SLOT(zoomout_slot()));
    connect(form->pushSpeichernCSV, SIGNAL(clicked()), this, SLOT(Slot_CSV()));
    connect(form->speichernButton, SIGNAL(clicked()), this, SLOT(KurveSpeichern()));
    connect(form->resetButton, SIGNAL(clicked()), this, SLOT(reset_slot()));
    for (QWidget* knopf : {static_cast<QWidget*>(form->zoomPButton), static_cast<QWidget*>(form->zoomMButton),
                           static_cast<QWidget*>(form->speichernButton),
                           static_cast<QWidget*>(form->pushSpeichernCSV), static_cast<QWidget*>(form->resetButton)})
        knopf->setEnabled(false);
    blockiere_signale(false);
    fuelle_tabelle();
}

void CVisualisiereMenge::fuelle_tabelle()
{
    ftabelle->clear();
    ftabelle->setRowCount(0);
    ftabelle->setHorizontalHeaderLabels(fspalten);
    ftabelle->insertRow(0);
    if (fid < 0 || !fobjekt.db_lese(static_cast<unsigned int>(fid))) return;
    const CBasisMengeKey& k = fobjekt.fschluessel;
    QStringList texte;
    texte << k.fnetzschluessel.evunummer << gib_spannungsgruppe_text(k.fnetzschluessel.spgruppe)
          << fobjekt.gib_klassentext() << fobjekt.gib_unterklassentext() << fobjekt.gib_typ1text();
    if (!fspannungsebene) texte << fobjekt.gib_typ2text();
    for (int s = 0; s < texte.size(); ++s) {
        auto* zelle = new QTableWidgetItem(texte.at(s));
        zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
        ftabelle->setItem(0, s, zelle);
    }
    ftabelle->resizeColumnsToContents();
}

void CVisualisiereMenge::neues_diagramm()
{
    reset_slot();
    if (fansicht && fchart) fchart->removeAllSeries();
    fkategorien.clear();
    // The old chart goes with its view in baue_ansicht.
    fchart = new QChart(nullptr, Qt::WindowFlags());
    fchart->setAnimationOptions(QChart::NoAnimation);
    fchart->setBackgroundRoundness(0);
    fchart->setTitle(QString());
}

void CVisualisiereMenge::baue_ansicht()
{
    if (flayout) {
        while (QLayoutItem* eintrag = flayout->takeAt(0)) delete eintrag;
        delete flayout;
        flayout = nullptr;
    }
    delete fansicht;
    fansicht = nullptr;
    flayout = new QHBoxLayout(form->scrollAreaWidgetContents);
    flayout->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    flayout->setContentsMargins(rand, rand, rand, rand);
    fansicht = new CQChartView1(this);
    fansicht->setRenderHint(QPainter::Antialiasing);
    fansicht->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fansicht->setze_chart(fchart);
    flayout->addWidget(fansicht, 0);
}

std::map<uint32_t, double> CVisualisiereMenge::positive_werte()
{
    const CBasisMengeKey key = fobjekt.fschluessel;
    std::map<uint32_t, double> werte;
    for (const auto& [baujahr, wert] : fobjekt.db_gib_werte(key.fnetzschluessel.jahr, key, true))
        if (wert > 0.0) werte[baujahr] = wert;
    return werte;
}

void CVisualisiereMenge::baue_diagramm()
{
    setze_wartecursor(true);
    neues_diagramm();
    baue_ansicht();
    for (QWidget* knopf : {static_cast<QWidget*>(form->zoomPButton), static_cast<QWidget*>(form->zoomMButton),
                           static_cast<QWidget*>(form->speichernButton),
                           static_cast<QWidget*>(form->pushSpeichernCSV), static_cast<QWidget*>(form->resetButton)})
        knopf->setEnabled(true);
    const QString text_dwert = fobjekt.ftext_dwert;
    const QString text_anzahl = fobjekt.ftext_anzahl;
    QList<qreal> werte;
    for (const auto& [baujahr, wert] : positive_werte()) {
        fkategorien << QString::number(baujahr);
        werte << wert;
    }
    auto* satz = new QBarSet(QString());
    satz->append(werte);
    auto* reihe = new QBarSeries();
    reihe->append(satz);
    fchart->addSeries(reihe);
    auto* achse = new QBarCategoryAxis();
    achse->append(fkategorien);
    fchart->createDefaultAxes();
    for (QAbstractAxis* alt : fchart->axes(Qt::Horizontal)) {
        fchart->removeAxis(alt);
        delete alt;
    }
    fchart->addAxis(achse, Qt::AlignBottom);
    reihe->attachAxis(achse);
    fchart->legend()->hide();
    achse->setTitleText(tr("Baujahr"));
    const QList<QAbstractAxis*> y = fchart->axes(Qt::Vertical);
    if (!y.isEmpty()) y.first()->setTitleText(!text_dwert.isEmpty() ? text_dwert : text_anzahl);
    setze_wartecursor(false);
    connect(reihe, &QBarSeries::hovered, this, &CVisualisiereMenge::info_slot);
}

QList<double> CVisualisiereMenge::gib_werte() const
{
    QList<double> werte;
    if (!fchart) return werte;
    for (QAbstractSeries* reihe : fchart->series())
        if (auto* balken = qobject_cast<QBarSeries*>(reihe))
            for (QBarSet* satz : balken->barSets())
                for (int i = 0; i < satz->count(); ++i) werte << satz->at(i);
    return werte;
}

void CVisualisiereMenge::info_slot(bool status, int index, QBarSet* barset)
{
    form->posInfo->setText(QString());
    if (!status || !barset) return;
    form->posInfo->setText(
        tr("Baujahr %1 Wert %2").arg(fkategorien.value(index)).arg(QString::number(barset->at(index), 'g', 6)));
}

void CVisualisiereMenge::line_slot(QPointF, bool) { form->posInfo->setText(QString()); }

void CVisualisiereMenge::zoomin_slot()
{
    if (fansicht) setze_mindestbreite(fansicht, fansicht->width() + 100);
}

void CVisualisiereMenge::zoomout_slot()
{
    if (fansicht) setze_mindestbreite(fansicht, fansicht->width() - 100);
}

void CVisualisiereMenge::reset_slot()
{
    if (!fansicht) return;
    if (fchart) fchart->zoomReset();
    setze_mindestbreite(fansicht, 0);
}

void CVisualisiereMenge::SlotmouseReleaseEvent()
{
    setze_wartecursor(true);
    auto* menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    fmenueeintraege.clear();
    fobjekteintraege.clear();
    const uint32_t jahr = fobjekt.fschluessel.fnetzschluessel.jahr;
    const CQString evunr = fobjekt.fschluessel.fnetzschluessel.evunummer;
    for (int32_t j : fobjekt.db_gib_erfassungsjahre()) {
        QMenu* jahrmenue = menue->addMenu(QString::number(j));
        if (static_cast<uint32_t>(j) == jahr) {
            QFont fett = jahrmenue->menuAction()->font();
            fett.setBold(true);
            jahrmenue->menuAction()->setFont(fett);
        }
        for (const CQString& nummer : fobjekt.db_gib_evus(static_cast<unsigned int>(j))) {
            QMenu* evumenue = jahrmenue->addMenu(nummer);
            if (nummer == evunr) {
                QFont fett = evumenue->menuAction()->font();
                fett.setBold(true);
                evumenue->menuAction()->setFont(fett);
            }
            fmenueeintraege[evumenue->menuAction()] = {static_cast<uint32_t>(j), nummer};
        }
    }
    setze_wartecursor(false);
    menue->addAction(new CAction(tr("Quit"), this));
    connect(menue, SIGNAL(hovered(QAction*)), this, SLOT(Slot_Hover(QAction*)));
    connect(menue, SIGNAL(triggered(QAction*)), this, SLOT(Slot_Zeige(QAction*)));
    menue->popup(QCursor::pos());
}

void CVisualisiereMenge::Slot_Hover(QAction* action)
{
    if (!action || !action->menu()) return;
    const auto eintrag = fmenueeintraege.find(action);
    if (eintrag == fmenueeintraege.end()) return;
    setze_wartecursor(true);
    QMenu* untermenue = action->menu();
    untermenue->clear();
    fobjekteintraege.clear();
    const CBasisMengeKey eigen = fobjekt.fschluessel;
    for (const CBasisMengeKey& key : fobjekt.gib_objekte(eintrag->second.second, eintrag->second.first)) {
        CMengeObject satz;
        satz.setze_schluessel(key);
        satz.setze_beschriftungen();
        auto* aktion = new CAction(satz.gib_text(false, false, true), this);
        untermenue->addAction(aktion);
        fobjekteintraege[aktion] = key;
        const CSchluessel& a = key.fnetzschluessel;
        const CSchluessel& b = eigen.fnetzschluessel;
        if (a.jahr == b.jahr && a.evunummer == b.evunummer && a.spgruppe == b.spgruppe && key.fclass == eigen.fclass &&
            gleicher_code(key.fsubclass, eigen.fsubclass) && gleicher_code(key.ftyp1, eigen.ftyp1) &&
            gleicher_code(key.ftyp2, eigen.ftyp2)) {
            QFont fett = aktion->font();
            fett.setBold(true);
            aktion->setFont(fett);
        }
    }
    setze_wartecursor(false);
}

void CVisualisiereMenge::Slot_Zeige(QAction* action)
{
    const auto eintrag = fobjekteintraege.find(action);
    if (eintrag == fobjekteintraege.end()) return;
    setze_wartecursor(true);
    fobjekt.setze_schluessel(eintrag->second);
    // The object types leave codes their kind does not use at 99999999; a
    // stored record holds 0 there, and the read by key needs a whole key.
    for (uint32_t* code : {&fobjekt.fschluessel.fsubclass, &fobjekt.fschluessel.ftyp1, &fobjekt.fschluessel.ftyp2})
        if (*code == 99999999u) *code = 0;
    fobjekt.fschluessel.fpflicht_bjahr = false;
    fobjekt.db_lese();
    fid = fobjekt.gib_id();
    fuelle_tabelle();
    setze_wartecursor(false);
    baue_diagramm();
}

bool CVisualisiereMenge::schreibe_bild(const QString& datei)
{
    if (!fansicht) return false;
    return fansicht->grab().save(datei);
}

void CVisualisiereMenge::KurveSpeichern()
{
    if (!fansicht) return;
    QString name = fobjekt.gib_text(false, true, true);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString datei =
        CFileDialog::waehle_datei(this, &gib_sv_privat_schadenerfassung_ausgabeverzeichnis(), tr("Bilddatei"), name,
                                  QStringLiteral(".jpg"), tr("Datei zum Speichern der Bilddatei vorgeben"), false, true);
    if (!datei.isEmpty()) schreibe_bild(datei);
}

CQString CVisualisiereMenge::schreibe_csv(const QString& datei)
{
    setze_wartecursor(true);
    const std::map<uint32_t, double> werte = positive_werte();
    const bool mit_menge = !QString(fobjekt.ftext_dwert).isEmpty();
    CTableModell modell(nullptr, CQString());
    modell.setzeAnzahlSpalten(2);
    modell.setzeAnzahlReihen(static_cast<int>(werte.size()));
    modell.setTyp(0, eint);
    modell.setHorizontalLabel(0, CQString(tr("Baujahr")), CQString());
    modell.setTyp(1, mit_menge ? edouble : eint);
    modell.setHorizontalLabel(1, CQString(mit_menge ? tr("Menge [km]") : tr("Anzahl")), CQString());
    int zeile = 0;
    for (const auto& [baujahr, wert] : werte) {
        modell.setWert(zeile, 0, static_cast<double>(baujahr), 'f', 0);
        modell.setWert(zeile, 1, wert, 'f', mit_menge ? 3 : 0);
        ++zeile;
    }
    const CQString fehler = modell.speichereCsv(CQString(datei));
    setze_wartecursor(false);
    return fehler;
}

void CVisualisiereMenge::Slot_CSV()
{
    QString name = fobjekt.gib_text(false, true, true);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString datei =
        CFileDialog::waehle_datei(this, &gib_sv_privat_schadenerfassung_ausgabeverzeichnis(), tr("CSV-Datei"), name,
                                  QStringLiteral(".csv"), tr("Datei zum Speichern der CSV->Datei vorgeben"), false, true);
    if (datei.isEmpty()) return;
    const CQString fehler = schreibe_csv(datei);
    if (!fehler.isEmpty()) melde_csv_fehler(this, datei, fehler);
}
