# Circuit Python Blink with Print
import board
import digitalio
import time

led = digitalio.DigitalInOut(board.D13)
led.switch_to_output()

ctr = 0

while True:
  led.value = True
  time.sleep(0.5)
  led.value = False
  time.sleep(0.5)

  ctr = ctr + 100
  print(ctr)

