#pragma once

// Design coordinates (480 x 320) to window coordinates; x and y scale independently.
class PosUtil {
public:
    virtual ~PosUtil() = default;

    static PosUtil* sharePosutil();

    float getNewX(float x) const;
    float getNewY(float y) const;

private:
    PosUtil() = default;
};
