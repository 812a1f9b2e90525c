// Biquad.h: a second-order filter section (low-pass, high-pass, band-pass) for shaping noise and clicks.
#pragma once

class Biquad {
 public:
  static Biquad LowPass(double cutoffHz, double q, double sampleRate);
  static Biquad HighPass(double cutoffHz, double q, double sampleRate);
  // Unity gain at the centre frequency.
  static Biquad BandPass(double centreHz, double q, double sampleRate);

  // Moves a band-pass filter to a new centre without clearing its state, for sweeps.
  void RetuneBandPass(double centreHz, double q, double sampleRate);
  double Process(double x);

 private:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double frequencyHz, double q, double sampleRate);
  void Design(Kind kind, double frequencyHz, double q, double sampleRate);

  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
