# Sine Wave Plot
from matplotlib import pyplot as plt   # library needed for plotting
import math                            # needed for pi, sine

for x in range(0, 360, 10):
    y = 5 * math.sin(x * math.pi/180)

    print('x', x, '   y', y)

    plt.scatter(x, y, s=5, c='r')
    plt.pause(0.05)

plt.show()
