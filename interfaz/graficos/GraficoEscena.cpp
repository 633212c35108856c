/*
 * Turns a scene's primitives into QPainter calls, for the screen and for pictures alike.
 * paintEvent and Imagen both go through Dibujar, which fits the scene to the widget, fills the
 * background and calls the virtual Pintar. PintarPrimitivas then draws in list order, so later
 * primitives cover earlier ones. Pens and solid brushes are reused within one call of it, while
 * loaded image files stay in imagenes_ for the life of the widget.
 */
#include "interfaz/graficos/GraficoEscena.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <optional>

namespace {

// By TEstiloPluma; a frame pen draws solid.
constexpr Qt::PenStyle kEstilos[] = {Qt::SolidLine, Qt::DashLine,   Qt::DotLine,  Qt::DashDotLine,
                                      Qt::SolidLine, Qt::NoPen, Qt::SolidLine};

QPolygonF Poligono(const std::vector<TPuntoPixel>& puntos) {
    QPolygonF p;
    for (const auto& q : puntos) p << QPointF(q.x, q.y);
    return p;
}

// Needs at least two points, taken as opposite corners in either order.
QRectF Caja(const std::vector<TPuntoPixel>& puntos) {
    return QRectF(QPointF(puntos[0].x, puntos[0].y), QPointF(puntos[1].x, puntos[1].y)).normalized();
}

// A convex polygon outlined by a solid pen wider than a pixel in its own fill colour, fully
// opaque (the arrow heads of a map): the polygon grown by half the pen on every side with the
// pen's bevel joins, the very shape that filling and then stroking it covers. One fill of it is
// much faster than stroking. Nothing for any other polygon.
std::optional<QPolygonF> ContornoRelleno(const TPrimitiva& p) {
    const auto& q = p.puntos;
    const size_t n = q.size();
    // Full opacity is required because a translucent pen would blend over the fill along its inner
    // half, which a single fill cannot reproduce.
    if (n < 3 || p.gradiente || p.opacidad != 1 || p.anchoPluma <= 1 || p.colorRelleno == kColorNinguno ||
        p.colorPluma != p.colorRelleno || kEstilos[static_cast<int>(p.estiloPluma)] != Qt::SolidLine)
        return std::nullopt;
    const auto arista = [&](size_t i) { return QPointF(q[(i + 1) % n].x - q[i].x, q[(i + 1) % n].y - q[i].y); };
    const auto cruz = [](QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); };
    double area = 0;
    // The sum is twice the signed area, and only its sign is used, to learn which way the points
    // run. For (0,0), (4,0), (0,3) it is 12, so sentido is 1.
    for (size_t i = 0; i < n; ++i) area += cruz(QPointF(q[i].x, q[i].y), QPointF(q[(i + 1) % n].x, q[(i + 1) % n].y));
    const double sentido = area > 0 ? 1 : -1, mitad = p.anchoPluma / 2.0;
    // Outward normal of edge i, half a pen long.
    const auto normal = [&](size_t i) {
        const QPointF e = arista(i);
        // With sentido 1 and a pen 2 wide, the edge (4,0) gives (0,-1), which points away from a
        // triangle lying at positive y. The length is never 0 here, since the convexity test has
        // already rejected repeated points.
        return QPointF(e.y(), -e.x()) * (sentido * mitad / std::hypot(e.x(), e.y()));
    };
    QPolygonF contorno;
    for (size_t i = 0; i < n; ++i) {
        const size_t anterior = (i + n - 1) % n;
        // The comparison is negated so that a NaN coordinate is rejected too, and the caller falls
        // back to the ordinary fill and stroke.
        if (!(cruz(arista(anterior), arista(i)) * sentido > 0)) return std::nullopt;  // not strictly convex
        const QPointF v(q[i].x, q[i].y);
        // Each corner is pushed out along both of its edges, and the line between the two points
        // is the bevel; a triangle gives six points.
        contorno << v + normal(anterior) << v + normal(i);
    }
    return contorno;
}

QPen Pluma(const TPrimitiva& p) {
    if (p.colorPluma == kColorNinguno) return Qt::NoPen;
    return QPen(ColorQt(p.colorPluma), p.anchoPluma, kEstilos[static_cast<int>(p.estiloPluma)]);
}

QBrush Relleno(const TPrimitiva& p, const QRectF& caja) {
    if (p.gradiente) {
        QLinearGradient g(caja.topLeft(), caja.bottomLeft());
        // The three colours sit at 0, 0.5 and 1, from the top of the box to its bottom.
        for (int k = 0; k < 3; ++k) g.setColorAt(k / 2.0, ColorQt(p.gradienteColores[k]));
        return g;
    }
    if (p.colorRelleno == kColorNinguno) return Qt::NoBrush;
    return ColorQt(p.colorRelleno);
}

// Pens and solid brushes of the primitives, each made again only when it differs from the last
// one asked for: a map paints thousands of primitives in few colours, and a painter handed the
// pen or brush it holds has nothing to change.
class TPlumasYRellenos {
public:
    const QPen& PlumaDe(const TPrimitiva& p) {
        // plumaHecha_ is needed for the first call: a solid pen of colour 0 and width 0 would
        // match the initial fields and get the default pen.
        if (!plumaHecha_ || p.colorPluma != colorPluma_ || p.anchoPluma != anchoPluma_ || p.estiloPluma != estiloPluma_) {
            pluma_ = Pluma(p);
            colorPluma_ = p.colorPluma;
            anchoPluma_ = p.anchoPluma;
            estiloPluma_ = p.estiloPluma;
            plumaHecha_ = true;
        }
        return pluma_;
    }
    QBrush RellenoDe(const TPrimitiva& p, const QRectF& Caja) {
        // A gradient depends on the box of its primitive and kColorNinguno means no brush at all,
        // so neither goes through the stored brush.
        if (p.gradiente || p.colorRelleno == kColorNinguno) return Relleno(p, Caja);
        return Solido(p.colorRelleno);
    }
    const QBrush& Solido(TColor Color) {
        if (!rellenoHecho_ || Color != colorRelleno_) {
            relleno_ = QBrush(ColorQt(Color));
            colorRelleno_ = Color;
            rellenoHecho_ = true;
        }
        return relleno_;
    }

private:
    QPen pluma_;
    TColor colorPluma_ = 0;
    int anchoPluma_ = 0;
    TEstiloPluma estiloPluma_ = TEstiloPluma::Solido;
    bool plumaHecha_ = false;
    QBrush relleno_;
    TColor colorRelleno_ = 0;
    bool rellenoHecho_ = false;
};

// The label's box against its anchor.
QRectF CajaEtiqueta(const TPrimitiva& p, const QSizeF& tamano) {
    const QPointF a(p.puntos[0].x, p.puntos[0].y);
    switch (p.ancla) {
    // Y grows downwards, so taking the height off lifts the box above its anchor: anchor (100,50)
    // and size 40 by 20 give left 80 and top 30, with the bottom edge on the anchor.
    case TAnclaEtiqueta::Encima: return {QPointF(a.x() - tamano.width() / 2, a.y() - tamano.height()), tamano};
    case TAnclaEtiqueta::Debajo: return {QPointF(a.x() - tamano.width() / 2, a.y()), tamano};
    case TAnclaEtiqueta::Izquierda: return {QPointF(a.x() - tamano.width(), a.y() - tamano.height() / 2), tamano};
    case TAnclaEtiqueta::Derecha: return {QPointF(a.x(), a.y() - tamano.height() / 2), tamano};
    }
    return {};
}

}  // namespace

QColor ColorQt(TColor Color, double Opacidad) {
    const TColorItem c(Color);
    // The cast drops the fraction, so an opacity of 0.5 gives an alpha of 127.
    return QColor(c.GetRojo(), c.GetVerde(), c.GetAzul(), static_cast<int>(255 * Opacidad));
}

TGraficoEscena::TGraficoEscena(TEscenaGrafica& Escena, QWidget* Padre) : QWidget(Padre), escena_(Escena) {
}

void TGraficoEscena::resizeEvent(QResizeEvent* evento) {
    escena_.SetTamano(width(), height());
    QWidget::resizeEvent(evento);
}

void TGraficoEscena::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    Dibujar(pintor, ColorQt(escena_.colorFondo));
}

void TGraficoEscena::Dibujar(QPainter& Pintor, QColor Fondo) const {
    // Repeated here because Imagen may be called on a widget that has not been shown yet, and so
    // has had no resize event.
    escena_.SetTamano(width(), height());
    Pintor.fillRect(rect(), Fondo);
    Pintor.setRenderHint(QPainter::Antialiasing);
    Pintar(Pintor);
}

QImage TGraficoEscena::Imagen(bool FondoBlanco) const {
    // A new QImage holds undefined pixels; the background fill in Dibujar is what initialises
    // them.
    QImage imagen(size(), QImage::Format_ARGB32);
    QPainter pintor(&imagen);
    Dibujar(pintor, FondoBlanco ? QColor(Qt::white) : ColorQt(escena_.colorFondo));
    return imagen;
}

void TGraficoEscena::CopiarImagen(IServicioPortapapeles& Portapapeles) const { Portapapeles.CopiarImagen(Imagen(true)); }

void TGraficoEscena::Pintar(QPainter& Pintor) const { PintarPrimitivas(Pintor, escena_.Primitivas()); }

const QImage& TGraficoEscena::ImagenArchivo(const std::string& Archivo) const {
    auto it = imagenes_.find(Archivo);
    // A file that fails to load is kept as a null image, so it is not tried again at every paint.
    // A file that changes on disk later is not read again either.
    if (it == imagenes_.end()) it = imagenes_.emplace(Archivo, QImage(QString::fromStdString(Archivo))).first;
    return it->second;
}

void TGraficoEscena::PintarPrimitivas(QPainter& Pintor, const std::vector<TPrimitiva>& Primitivas) const {
    TPlumasYRellenos estilos;
    for (const auto& p : Primitivas) {
        Pintor.setOpacity(p.opacidad);
        switch (p.tipo) {
        case TTipoPrimitiva::Linea:
            Pintor.setPen(estilos.PlumaDe(p));
            Pintor.drawLine(QPointF(p.puntos[0].x, p.puntos[0].y), QPointF(p.puntos[1].x, p.puntos[1].y));
            break;
        case TTipoPrimitiva::Poligono: {
            if (const auto contorno = ContornoRelleno(p)) {
                // The grown polygon already includes the width of the pen, so stroking it as well
                // would make it too large.
                Pintor.setPen(Qt::NoPen);
                Pintor.setBrush(estilos.Solido(p.colorRelleno));
                Pintor.drawPolygon(*contorno);
                break;
            }
            const QPolygonF poligono = Poligono(p.puntos);
            Pintor.setPen(estilos.PlumaDe(p));
            Pintor.setBrush(estilos.RellenoDe(p, poligono.boundingRect()));
            Pintor.drawPolygon(poligono);
            break;
        }
        case TTipoPrimitiva::Elipse:
            Pintor.setPen(estilos.PlumaDe(p));
            Pintor.setBrush(estilos.RellenoDe(p, Caja(p.puntos)));
            Pintor.drawEllipse(Caja(p.puntos));
            break;
        case TTipoPrimitiva::Etiqueta: {
            QFont fuente(QString::fromStdString(p.fuente));
            fuente.setPointSize(p.tamanoFuente);
            Pintor.setFont(fuente);
            const QFontMetricsF medidas(fuente);
            const QString texto = QString::fromStdString(p.texto);
            // The text is centred in the box, so the extra 4 and 2 leave two pixels free at each
            // side and one above and below.
            const QRectF caja = CajaEtiqueta(p, QSizeF(medidas.horizontalAdvance(texto) + 4, medidas.height() + 2));
            Pintor.setPen(estilos.PlumaDe(p));
            Pintor.setBrush(estilos.RellenoDe(p, caja));
            Pintor.drawRect(caja);
            // The primitive's opacity applies to the box alone; its text is drawn fully opaque.
            Pintor.setOpacity(1);
            Pintor.setPen(ColorQt(p.colorTexto));
            Pintor.drawText(caja, Qt::AlignCenter, texto);
            break;
        }
        case TTipoPrimitiva::Imagen: Pintor.drawImage(Caja(p.puntos), ImagenArchivo(p.texto)); break;
        }
    }
    // Hands the painter back opaque, so that the last primitive's opacity does not leak into what
    // the caller draws next.
    Pintor.setOpacity(1);
}
