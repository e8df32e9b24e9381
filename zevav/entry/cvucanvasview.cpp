/*
 * Computes and shows a bar chart of how a fault's supply stages follow one another.
 * berechne_vu_balken turns the sorted stages into a plan of stacked bars in seconds and outage
 * units, and the scene's zeichne scales that plan to pixels and builds the items anew. The window
 * owns the scene, draws it again on every resize and puts itself into an MDI frame when an area
 * exists. Frame and window must be taken apart in a fixed order on closing, because each could
 * otherwise delete or close the other. The legend in the heading's tooltip and the bars read their
 * colours through the same function, so they match.
 */
#include "zevav/entry/cvucanvasview.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "users/verwaltung/benannte_bilder.h"

#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cqlabel.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"

#include <QBrush>
#include <QCloseEvent>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QIcon>
#include <QMdiArea>
#include <QPen>
#include <QRect>

#include <algorithm>

namespace {

// The integer marker 99999999 has an exact double value, so comparing with == is reliable here.
constexpr double NGD = 99999999.0;

struct SFarbe {
    const char* name;
    const char* vorgabe;
};

// The order matters: zeichne finds a colour at pair * 2 + shade, so pair 1 with shade 1 is index
// 3, "KTrafo2". The pairs must stay in the order of the numbers that gib_vu_farbpaar returns. The
// names are also the endings of the settings keys.
const SFarbe FARBEN[] = {
    {"Netz1", "#4f81bd"}, {"Netz2", "#95b3d7"}, {"KTrafo1", "#c0504d"},
    {"KTrafo2", "#e6b9b8"}, {"WV1", "#9bbb59"}, {"WV2", "#d7e4bd"},
};

// 99999999 is "not set" for both arguments.
double minimum_gesetzt(double a, double b)
{
    // An unset side gives way to the other, so a plan that starts unset takes its first value as
    // it is: unset and 40 give 40, then 40 and 0 give 0.
    if (a == NGD) return b;
    if (b == NGD) return a;
    return std::min(a, b);
}

double maximum_gesetzt(double a, double b)
{
    if (a == NGD) return b;
    if (b == NGD) return a;
    return std::max(a, b);
}

}  // namespace

// A setting counts only when Qt can read it as a colour; otherwise the table's default applies,
// and a name missing from the table gives grey.
QString gib_vu_farbtext(const char* name)
{
    const QString schluessel = QStringLiteral("/Privat/GrafikVU/Farbe_") + QLatin1String(name);
    const QString text = gib_einstellung(CQString(schluessel), false).toString();
    if (QColor::isValidColor(text)) return text;
    for (const SFarbe& f : FARBEN)
        if (qstrcmp(f.name, name) == 0) return QLatin1String(f.vorgabe);
    return QStringLiteral("#808080");
}

// Types without a case of their own fall into pair 0, so an unexpected type is still drawn.
int gib_vu_farbpaar(int vutyp)
{
    switch (vutyp) {
    case 1:
    case 4: return 1;
    case 2: return 2;
    default: return 0;
    }
}

// 7 stages give 10 pixels and 12 give 20; from 1000 stages on the margin stays at 40.
int gib_vu_rand(unsigned anzahl_stufen)
{
    int stellen = 1;
    if (anzahl_stufen > 9) stellen = 2;
    if (anzahl_stufen > 99) stellen = 3;
    if (anzahl_stufen > 999) stellen = 4;
    return 10 * stellen;
}

// Each kept bar starts at the sum of the values kept before it. Stages of 0 to 3600 s with value
// 40 and 0 to 7200 s with value 10 get the bases 0 and 40, a highest top of 50 and a greatest end
// of 7200. A left-out stage adds nothing to the sum.
SVuBalkenplan berechne_vu_balken(const CStoerung& st)
{
    SVuBalkenplan plan;
    const CZeitVDN& t0 = st.gib_ta();
    const std::vector<CVersorgungsstufen*> stufen = st.gib_versorgungsstufen_sortiert();
    plan.anzahl_stufen = static_cast<unsigned>(stufen.size());
    const unsigned kv = gib_ovmisc_kundenversion();
    double summe = 0;
    unsigned p = 0;
    for (const CVersorgungsstufen* v : stufen) {
        // Counted before the checks below, so a left-out stage leaves a gap in the numbers instead
        // of shifting the later ones.
        const unsigned platz = p++;
        double wert = NGD;
        if (st.ist_niederspannung()) {
            const uint32_t kunden = v->gib_anz_unterbr_kunden_geregelt();
            wert = kunden == 99999999u ? NGD : static_cast<double>(kunden);
        } else if (st.ist_mittelspannung()) {
            wert = v->gib_unterbr_scheinleistung();
        } else {
            wert = v->gib_unterbr_wirkleistung_direkt();
        }
        if (v->gib_beginn_direkt().ist_ungueltig() || v->gib_ende_direkt().ist_ungueltig()) continue;
        const int32_t s = CZeitVDN::gib_differenz_sekunden(v->gib_beginn_direkt(), t0);
        const int32_t e = CZeitVDN::gib_differenz_sekunden(v->gib_ende_direkt(), t0);
        if (s == 99999999 || e == 99999999) continue;
        // With begin at least 0 and end after it, each kept end is above 0; zeichne divides by the
        // greatest end and relies on this.
        if (s < 0 || e <= s) continue;
        if (wert == NGD) continue;
        CVUBalken b;
        b.fbeginn_sek = s;
        b.fbasis = summe;
        b.fdauer_sek = static_cast<double>(e) - s;
        b.fwert = wert;
        b.fvutyp = v->gib_vutyp();
        // The station identifier for medium voltage where the control-system
        // source exists (every customer version but 41).
        if (kv != 5 && st.ist_mittelspannung() && kv != 41)
            b.ftext = v->gib_stkennung();
        else
            b.ftext = v->gib_sttext();
        plan.balken[platz] = b;
        plan.groesstes_ende = maximum_gesetzt(plan.groesstes_ende, e);
        plan.tiefste_basis = minimum_gesetzt(plan.tiefste_basis, b.fbasis);
        plan.hoechste_spitze = maximum_gesetzt(plan.hoechste_spitze, b.fbasis + wert);
        summe += wert;
    }
    return plan;
}

// ---- scene ----

CVUCanvas::CVUCanvas(CStoerung* stoerung) : QGraphicsScene(0, 0, 100, 100), fstoerung(stoerung) { zeichne(100, 100); }

// The list is a copy, so removing items while walking it is fine. The items are made without
// children, so deleting one does not take a later entry with it.
CVUCanvas::~CVUCanvas()
{
    const QList<QGraphicsItem*> elemente = items(Qt::DescendingOrder);
    for (QGraphicsItem* e : elemente) {
        removeItem(e);
        delete e;
    }
}

// Rebuilds the whole picture for the given size in pixels. Without a fault or a drawable stage the
// scene stays empty.
void CVUCanvas::zeichne(int breite, int hoehe)
{
    clear();
    if (!fstoerung) return;
    QColor farben[3][2];
    for (int paar = 0; paar < 3; ++paar)
        for (int schattierung = 0; schattierung < 2; ++schattierung)
            farben[paar][schattierung] = QColor(gib_vu_farbtext(FARBEN[paar * 2 + schattierung].name));
    const SVuBalkenplan plan = berechne_vu_balken(*fstoerung);
    if (plan.balken.empty()) return;
    const int m = gib_vu_rand(plan.anzahl_stufen);
    // Pixels per second between the two margins. With a width of 740, a margin of 10 and a
    // greatest end of 7200 this is 0.1, so a stage of 3600 s becomes 360 pixels wide.
    const double xs = (breite - 2.0 * m) / plan.groesstes_ende;
    // The height keeps 5 pixels above the bars and 10 below the axis. At height 415 and a span of
    // 200 the scale is 2, and the last bar ends at 5 + 400 = 405, exactly on the axis.
    const double spanne = plan.hoechste_spitze - plan.tiefste_basis;
    // All bars of value 0: they lie flat on their base.
    const double ys = spanne > 0 ? (hoehe - 15.0) / spanne : 0.0;
    const QPen rot(QColor(255, 0, 0, 255), 1);
    addLine(m, 5, m, hoehe - 10, rot)->setZValue(1);
    addLine(m, hoehe - 10, breite - m, hoehe - 10, rot)->setZValue(1);
    QFont schrift(QStringLiteral("Helvetica"), 10);
    schrift.setItalic(false);
    bool zweite = true;
    for (const auto& [platz, b] : plan.balken) {
        const double x = m + b.fbeginn_sek * xs;
        // Scene y grows downwards, so the first stage lies at the top. The lowest base needs no
        // subtraction, since the first kept bar has base 0.
        const double y = 5 + b.fbasis * ys;
        const int paar = gib_vu_farbpaar(b.fvutyp);
        // The number is the 1-based place among all stages and stands at the left axis, level with
        // its bar.
        QGraphicsTextItem* nummer = addText(QString::number(platz + 1), schrift);
        nummer->setPos(m, y);
        nummer->setZValue(1);
        QGraphicsTextItem* text = addText(b.ftext, schrift);
        text->setPos(x + 1, y);
        text->setZValue(1);
        text->setDefaultTextColor(QColor(0, 0, 0, 255));
        QGraphicsRectItem* rechteck = addRect(0, 0, b.fdauer_sek * xs, b.fwert * ys, QPen(),
                                              QBrush(farben[paar][zweite ? 1 : 0], Qt::SolidPattern));
        rechteck->setPos(x, y);
        rechteck->setZValue(0);
        // Changes with each drawn bar, whatever its type, so neighbouring bars of one pair differ
        // in shade.
        zweite = !zweite;
    }
    update();
}

// ---- window ----

CVUCanvasView::CVUCanvasView(CStoerung* stoerung, QWidget* parent, const CQString& name, Qt::WindowFlags flags)
    : CWidget(parent, name, flags), fparent(parent), fstoerung(stoerung)
{
    setWindowIcon(QIcon(gib_pixmap(CQString("wizard"), 0)));
    flayout = new QGridLayout(this);
    flayout->setSpacing(3);
    flayout->setContentsMargins(3, 3, 3, 3);
    fueberschrift = new CQLabel(this, CQString("fueberschrift"));
    QFont fett = fueberschrift->font();
    fett.setBold(true);
    fueberschrift->setFont(fett);
    flayout->addWidget(fueberschrift, 0, 0);
    fview = new QGraphicsView(this);
    flayout->addWidget(fview, 1, 0, 1, 2);
    fbuttonok = new CPushButton(this, CQString("fbuttonok"));
    fbuttonok->setObjectName(QStringLiteral("fbuttonok"));
    fbuttonok->setze_aktiv(true);
    flayout->addWidget(fbuttonok, 2, 1);
    // Sets the heading and its minimum size before the resize, which takes the minimum size hint
    // into account.
    languageChange();
    resize(QSize(700, 450).expandedTo(minimumSizeHint()));
    fcanvas = new CVUCanvas(fstoerung);
    fview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fview->setScene(fcanvas);
    fview->show();
    QMdiArea* bereich = qobject_cast<QMdiArea*>(parent);
    if (!bereich) bereich = gib_mdi_bereich();
    if (bereich) {
        fsubwindow = new CQMdiSubWindow(0, nullptr);
        fsubwindow->setWidget(this);
        fsubwindow->setAttribute(Qt::WA_DeleteOnClose);
        bereich->addSubWindow(fsubwindow);
        fsubwindow->show();
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    show();
    connect(fbuttonok, &QPushButton::clicked, this, &QWidget::close);
}

CVUCanvasView::~CVUCanvasView()
{
    // The member is cleared and the widget taken out first, so that the closing frame neither
    // reaches nor deletes the window that is being destroyed.
    if (fsubwindow) {
        CQMdiSubWindow* fenster = fsubwindow;
        fsubwindow = nullptr;
        fenster->setWidget(nullptr);
        fenster->close();
    }
    // A QGraphicsView does not own its scene, so the scene is detached and then deleted here.
    fview->setScene(nullptr);
    delete fcanvas;
    fcanvas = nullptr;
}

void CVUCanvasView::resizeEvent(QResizeEvent*) { eresize(); }

void CVUCanvasView::eresize()
{
    setze_hintergrundfarbe(fview, QColor(255, 255, 255, 255));
    // Resize events can arrive while the constructor has not yet made the scene.
    if (fcanvas) fcanvas->zeichne(fview->width(), fview->height());
}

void CVUCanvasView::closeEvent(QCloseEvent* ereignis)
{
    QWidget::closeEvent(ereignis);
    if (!fsubwindow) return;  // a top-level window goes by delete-on-close
    // Inside a frame the window has no delete-on-close of its own. It is deleted once control is
    // back in the event loop, and its destructor then closes the frame.
    deleteLater();
}

void CVUCanvasView::languageChange()
{
    if (!fstoerung) return;
    const bool ns = fstoerung->ist_niederspannung();
    const bool ms = fstoerung->ist_mittelspannung();
    const bool m23 = fstoerung->ist_erfassungsmodus_2_oder_3();
    setWindowTitle(tr("VU Störung %1").arg(QString(fstoerung->gib_schluessel_text())));
    const QString einheit = ns ? tr("Letztverbraucher") : ms ? tr("Sr [MVA]") : tr("Wirkleistung [MW]");
    fueberschrift->setText(tr("Graphische Darstellung der VU-Stufen\n") + tr("Horzontale Achse: Zeitachse") +
                           QLatin1Char('\t') + tr("Vertikale Achse: Ausfall") + QLatin1Char(' ') + einheit +
                           QLatin1Char('\n'));
    // The heading's last line break counts as a line of its own.
    const QRect rahmen = fueberschrift->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000),
                                                                   Qt::AlignLeft | Qt::TextExpandTabs,
                                                                   fueberschrift->text());
    fueberschrift->setMinimumSize(rahmen.width() + 2 * fueberschrift->margin() + 4,
                                  rahmen.height() + 2 * fueberschrift->margin() + 2);
    auto zelle = [](const QString& farbe, const char* raum) {
        return QStringLiteral("<td bgcolor=\"%1\">").arg(farbe) + QLatin1String(raum) + QStringLiteral("</td>");
    };
    const char* vier = "&nbsp;&nbsp;&nbsp;&nbsp;";
    QString html = QStringLiteral("<table border=\"0\">");
    html += QStringLiteral("<tr>") + zelle(gib_vu_farbtext("Netz1"), vier) + zelle(gib_vu_farbtext("Netz2"), vier) +
            QStringLiteral("<td bgcolor=\"#ffffff\">") + (ns ? tr("Letzverbraucher") : tr("ONS-Trafo")) +
            QStringLiteral("</td></tr>\n");
    // Low voltage leaves this text empty; the colour cells of the row are still shown.
    const QString text2 = (m23 && ms) ? tr("MS-MS Trafo") : !ns ? tr("LV-Trafo") : QString();
    html += QStringLiteral("<tr>") + zelle(gib_vu_farbtext("KTrafo1"), vier) +
            zelle(gib_vu_farbtext("KTrafo2"), vier) + QStringLiteral("<td bgcolor=\"#ffffff\">") + text2 +
            QStringLiteral("</td></tr>\n");
    if (!m23)
        html += QStringLiteral("<tr>") + zelle(gib_vu_farbtext("WV1"), "&nbsp;&nbsp;") +
                zelle(gib_vu_farbtext("WV2"), "&nbsp;&nbsp;&nbsp;") + QStringLiteral("<td bgcolor=\"#ffffff\">") +
                tr("Weiterverteiler") + QStringLiteral("</td></tr>\n");
    html += QStringLiteral("</table>\n");
    fueberschrift->setToolTip(html);
    fbuttonok->setText(tr("Ok"));
}
