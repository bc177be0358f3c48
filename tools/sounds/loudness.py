"""Loudness as broadcasters measure it (ITU-R BS.1770-4): K-weighting, 400 ms blocks overlapping by
75 %, an absolute gate at -70 LUFS and a relative gate 10 LU below; and the peaks of a clip."""
import numpy as np
from scipy import signal


def k_weighting(rate):
    """The two filters of the K-weighting (a high shelf and a high pass), for any sample rate; at
    48 kHz they are the standard's own coefficients."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high_b = [1.0, -2.0, 1.0]
    high_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (high_b, high_a)


def _channels(x):
    x = np.asarray(x, dtype=np.float64)
    return x[:, None] if x.ndim == 1 else x


def block_powers(x, rate, block_seconds=0.4, overlap=0.75):
    x = _channels(x)
    (sb, sa), (hb, ha) = k_weighting(rate)
    y = signal.lfilter(hb, ha, signal.lfilter(sb, sa, x, axis=0), axis=0)
    size = int(round(block_seconds * rate))
    step = int(round(size * (1 - overlap)))
    if len(y) < size:
        return np.array([np.sum(np.mean(y ** 2, axis=0))])
    starts = range(0, len(y) - size + 1, step)
    return np.array([np.sum(np.mean(y[s:s + size] ** 2, axis=0)) for s in starts])


def _lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-12))


def integrated(x, rate):
    """Integrated loudness in LUFS (a clip shorter than one block is measured as one block)."""
    powers = block_powers(x, rate)
    above = powers[_lufs(powers) > -70.0]
    if len(above) == 0:
        return -70.0
    relative = _lufs(np.mean(above)) - 10.0
    gated = above[_lufs(above) > relative]
    return float(_lufs(np.mean(gated)))


def momentary_max(x, rate):
    """The loudest 400 ms block, in LUFS."""
    return float(_lufs(np.max(block_powers(x, rate))))


def sample_peak_db(x):
    return float(20 * np.log10(max(np.max(np.abs(x)), 1e-12)))


def true_peak_db(x, rate):
    """The peak between the samples too, by four times oversampling."""
    x = _channels(x)
    up = signal.resample_poly(x, 4, 1, axis=0)
    return sample_peak_db(up)


def limit(x, ceiling, release_seconds=0.25, rate=44100):
    """Brings peaks above the ceiling down with a smooth gain (5 ms look-ahead, slow release)."""
    x = _channels(x).copy()
    level = np.max(np.abs(x), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(level, 1e-12))
    if np.all(need >= 1.0):
        return x
    ahead = int(0.005 * rate)
    # The lowest gain needed within the look-ahead window, then a release back towards 1.
    padded = np.concatenate([need, np.ones(ahead)])
    window = np.lib.stride_tricks.sliding_window_view(padded, ahead + 1)
    target = window.min(axis=1)[: len(need)]
    gain = np.empty_like(target)
    g = 1.0
    coeff = np.exp(-1.0 / (release_seconds * rate))
    for i, t in enumerate(target):
        g = t if t < g else t + (g - t) * coeff
        gain[i] = g
    # Attack smoothing: average over the look-ahead so the gain never steps.
    kernel = np.ones(ahead) / ahead
    smooth = np.convolve(np.concatenate([np.ones(ahead), gain]), kernel, mode="valid")[: len(gain)]
    gain = np.minimum(gain, smooth)
    return x * gain[:, None]


def _self_check():
    """The standard's filters at 48 kHz, and a full-scale 1 kHz sine in one channel of two measuring
    -3.01 LUFS (-23.01 at -20 dBFS)."""
    rate = 48000
    (sb, sa), (hb, ha) = k_weighting(rate)
    assert np.allclose(sb, [1.53512485958697, -2.69169618940638, 1.19839281085285], atol=1e-9)
    assert np.allclose(sa, [1.0, -1.69065929318241, 0.73248077421585], atol=1e-9)
    assert np.allclose(ha, [1.0, -1.99004745483398, 0.99007225036621], atol=1e-9)
    t = np.arange(rate * 5) / rate
    for level in (0.0, -20.0):
        sine = 10 ** (level / 20) * np.sin(2 * np.pi * 997 * t)
        stereo = np.stack([sine, np.zeros_like(sine)], axis=1)
        measured = integrated(stereo, rate)
        assert abs(measured - (level - 3.01)) < 0.05, (level, measured)
        print(f"sine at {level:.0f} dBFS in one channel: {measured:.2f} LUFS")


if __name__ == "__main__":
    _self_check()
