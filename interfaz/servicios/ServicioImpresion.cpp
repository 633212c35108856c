/*
 * Paints one picture on one page, on paper or in a PDF. Both services set up a QPrinter and leave
 * the drawing to ImprimirPagina. The output settings must be in place before that call, because
 * its QPainter begins the print job when built and ends it when destroyed.
 */
#include "interfaz/servicios/ServicioImpresion.h"

#include <QApplication>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

void ImprimirPagina(QPrinter& Impresora, const QImage& Imagen) {
    QPainter pintor(&Impresora);
    const QRect pagina = pintor.viewport();
    QSize tamano = Imagen.size();
    // Small pictures are enlarged too: 800x400 on a 1000x1000 page becomes 1000x500, drawn 250
    // below the top.
    tamano.scale(pagina.size(), Qt::KeepAspectRatio);
    const QRect destino(pagina.x() + (pagina.width() - tamano.width()) / 2,
                        pagina.y() + (pagina.height() - tamano.height()) / 2, tamano.width(), tamano.height());
    pintor.drawImage(destino, Imagen);
}

bool TServicioImpresionQt::Imprimir(const QImage& Imagen) {
    QPrinter impresora(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString ruta = QFileDialog::getSaveFileName(QApplication::activeWindow(), "Imprimir en PDF", "red.pdf",
                                                          "PDF (*.pdf)");
        if (ruta.isEmpty()) return false;
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
    } else {
        // The dialog works on impresora itself, so the user's choices are already in it when it is
        // accepted.
        QPrintDialog dialogo(&impresora, QApplication::activeWindow());
        if (dialogo.exec() != QDialog::Accepted) return false;
    }
    ImprimirPagina(impresora, Imagen);
    return true;
}

bool TServicioImpresionGuion::Imprimir(const QImage& Imagen) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(archivo_.string()));
    ImprimirPagina(impresora, Imagen);
    ++impresiones_;
    return true;
}
