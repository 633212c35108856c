#pragma once
// Base of the chart widgets: paints a scene's primitives with QPainter over its background,
// keeps the scene's size in step with the widget, and passes mouse events on.
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <map>
#include <string>

#include "interfaz/servicios/ServicioPortapapeles.h"
#include "interfaz/utilidades/EscenaGrafica.h"

class TGraficoEscena : public QWidget {
    Q_OBJECT
public:
    // The chart as a picture of the widget's size; on white when asked, else on its background.
    QImage Imagen(bool FondoBlanco) const;
    // Copies the chart to the clipboard as a picture on white.
    void CopiarImagen(IServicioPortapapeles& Portapapeles) const;

signals:
    void ratonPresionado(QMouseEvent* evento);
    void ratonMovido(QMouseEvent* evento);
    void ratonSoltado(QMouseEvent* evento);

protected:
    TGraficoEscena(TEscenaGrafica& Escena, QWidget* Padre);

    // Paints the scene; the map adds its axes and clipping.
    virtual void Pintar(QPainter& Pintor) const;
    void PintarPrimitivas(QPainter& Pintor, const std::vector<TPrimitiva>& Primitivas) const;

    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override { emit ratonPresionado(evento); }
    void mouseMoveEvent(QMouseEvent* evento) override { emit ratonMovido(evento); }
    void mouseReleaseEvent(QMouseEvent* evento) override { emit ratonSoltado(evento); }

private:
    void Dibujar(QPainter& Pintor, QColor Fondo) const;
    const QImage& ImagenArchivo(const std::string& Archivo) const;

    TEscenaGrafica& escena_;
    mutable std::map<std::string, QImage> imagenes_;
};

QColor ColorQt(TColor Color, double Opacidad = 1);
