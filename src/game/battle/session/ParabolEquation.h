// A rate curve a x^2 + b x + c. Built from a lowest rate and a shot count it is the lowest rate at x = 1 and
// 100 at x = maxShot.
#pragma once

class ParabolEquation {
public:
    float _A = 0;
    float _B = 0;
    float _C = 0;
    float _MinRate = 0;
    float _MaxShot = 0;

    ParabolEquation(float a, float b, float c) : _A(a), _B(b), _C(c) {}
    // A maxShot of 1 would need an infinite coefficient: the curve is then flat at minRate (logged).
    ParabolEquation(float minRate, float maxShot) { CreateEquation(minRate, maxShot); }

    void CreateEquation(float minRate, float maxShot);
    float CalculateEquation(float x) const;
};
