#pragma once
// A canvas that writes down every call as one line of text, so a test can
// compare the whole painting, or pick out the calls it cares about.

#include <string>
#include <string_view>
#include <vector>

#include "ui/canvas.h"

namespace pawlodge::testing {

class RecordingCanvas : public Canvas {
  public:
    std::vector<std::string> calls;

    void SetBrush(Rgb c) override { Add("brush " + Colour(c)); }
    void SetPen(Rgb c, int width) override {
        Add("pen " + Colour(c) + " " + std::to_string(width));
    }
    void Rectangle(int l, int t, int r, int b) override { Add("rectangle " + Four(l, t, r, b)); }
    void Ellipse(int l, int t, int r, int b) override { Add("ellipse " + Four(l, t, r, b)); }
    void Line(int x1, int y1, int x2, int y2) override { Add("line " + Four(x1, y1, x2, y2)); }
    void DrawBitmap(int id, int x, int y, int w, int h) override {
        Add("bitmap " + std::to_string(id) + " " + Four(x, y, w, h));
    }
    void CopyArea(int sx, int sy, int w, int h, int x, int y) override {
        Add("copy " + Four(sx, sy, w, h) + " to " + std::to_string(x) + " " + std::to_string(y));
    }
    void SelectFont(const FontRequest& f) override {
        Add("font \"" + f.face + "\" " + std::to_string(f.height) + " " + std::to_string(f.width) +
            " " + std::to_string(f.weight));
    }
    void SetTextColour(Rgb c) override { Add("text colour " + Colour(c)); }
    void SetTextBackground(Rgb c) override { Add("text background " + Colour(c)); }
    void DrawText(int x, int y, std::string_view text) override {
        Add("text " + std::to_string(x) + " " + std::to_string(y) + " \"" + std::string(text) +
            "\"");
    }

    // The calls that start with `prefix`, in order.
    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& call : calls) {
            if (call.rfind(prefix, 0) == 0) {
                out.push_back(call);
            }
        }
        return out;
    }

  private:
    void Add(std::string call) { calls.push_back(std::move(call)); }
    static std::string Colour(Rgb c) {
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    }
    static std::string Four(int a, int b, int c, int d) {
        return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
               std::to_string(d);
    }
};

}  // namespace pawlodge::testing
