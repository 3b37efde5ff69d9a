// Times the drawing of the pictures the table needs at start (best of N
// rounds each), the four table backgrounds first.
#include "resources/mdlPictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const qreal dpr = argc > 2 ? std::atof(argv[2]) : 1.0;
    double total = 0;
    for (int n : {101, 111, 121, 131, 102, 103, 104, 105, 80, 82, 84, 86, 401, 402, 201, 301, 1}) {
        double best = 1e9;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer t;
            t.start();
            const QImage image = RenderBitmap(n, dpr);
            best = std::min(best, t.nsecsElapsed() / 1e6);
        }
        total += best;
        std::printf("bitmap %3d  %7.2f ms\n", n, best);
    }
    std::printf("all        %7.2f ms (device pixel ratio %.1f)\n", total, dpr);
    return 0;
}
